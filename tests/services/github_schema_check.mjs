// Validates the GraphQL documents named on the command line against GitHub's public schema
// (tests/fixtures/github-schema.graphql.gz, from the @octokit/graphql-schema package, MIT).
// Exit status 0: every document is valid; 1: one is not, its errors on standard error; 77: the
// graphql package is missing.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { gunzipSync } from 'node:zlib';

const require = createRequire(import.meta.url);
let graphql;
try {
    graphql = require('graphql');
} catch {
    // Debian's node-graphql, for a node that does not search /usr/share/nodejs.
    try {
        graphql = require('/usr/share/nodejs/graphql/index.js');
    } catch {
        console.error('graphql (node-graphql) is not installed');
        process.exit(77);
    }
}

const [schemaPath, ...documentPaths] = process.argv.slice(2);
// The published schema defines a few Enterprise fields twice, which the SDL check refuses.
const schema = graphql.buildSchema(gunzipSync(readFileSync(schemaPath)).toString('utf8'), {
    assumeValidSDL: true,
});
let failed = false;
for (const path of documentPaths) {
    let errors;
    try {
        errors = graphql.validate(schema, graphql.parse(readFileSync(path, 'utf8')));
    } catch (error) {
        errors = [error];
    }
    for (const error of errors)
        console.error(`${path}: ${error.message}`);
    failed ||= errors.length > 0;
}
process.exit(failed ? 1 : 0);
