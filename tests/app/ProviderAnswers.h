/*
 * Fixed response bodies for the GitHub, GitLab and Gitea servers, held as inline constants so
 * every test source that includes them shares one definition.
 */
#pragma once

#include <QByteArray>

// Answers of the three servers in the end-to-end test, newest first across providers:
// 101, 201, 301, 302, 102, 202. Kept out of the test source, whose multi-line raw strings
// the meta-object compiler cannot read.

namespace quorril::test {

// Pull requests sit under data.search.nodes, and labels are wrapped in their own nodes object.
inline const QByteArray kGitHubSearch = R"({"data":{"search":{"nodes":[
 {"id":"PR_101","number":101,"title":"GitHub newest","url":"https://github.com/octo/app/pull/101",
  "state":"OPEN","isDraft":false,"createdAt":"2026-03-01T00:00:00Z",
  "updatedAt":"2026-03-03T12:00:00Z","author":{"login":"octocat"},"labels":{"nodes":[]}},
 {"id":"PR_102","number":102,"title":"GitHub older","url":"https://github.com/octo/app/pull/102",
  "state":"OPEN","isDraft":false,"createdAt":"2026-02-20T00:00:00Z",
  "updatedAt":"2026-02-27T12:00:00Z","author":{"login":"hubot"},"labels":{"nodes":[]}}]}}})";

// The user answer for GitLab, kept apart from the merge request list.
inline const QByteArray kGitLabUser = R"({"id":7,"username":"me"})";
// The timestamps carry milliseconds, unlike those of the other two providers.
inline const QByteArray kGitLabMergeRequests = R"([
 {"iid":201,"project_id":5,"title":"GitLab second","state":"opened",
  "created_at":"2026-03-01T00:00:00.000Z","updated_at":"2026-03-02T12:00:00.000Z",
  "author":{"username":"jdoe"},"labels":[],
  "web_url":"https://gitlab.example.com/grp/proj/-/merge_requests/201"},
 {"iid":202,"project_id":5,"title":"GitLab oldest","state":"opened",
  "created_at":"2026-02-20T00:00:00.000Z","updated_at":"2026-02-26T12:00:00.000Z",
  "author":{"username":"jdoe"},"labels":[],
  "web_url":"https://gitlab.example.com/grp/proj/-/merge_requests/202"}])";

// The updated_at of 302 has a +01:00 offset, so it is 11:00Z on 02-28. That still falls after 102
// (02-27) and before 301 (03-01), which keeps the stated order.
inline const QByteArray kGiteaSearch = R"([
 {"number":301,"title":"Gitea third","html_url":"https://gitea.example.org/forge/engine/pulls/301",
  "state":"open","created_at":"2026-02-25T00:00:00Z","updated_at":"2026-03-01T12:00:00Z",
  "user":{"login":"alice"},"labels":[]},
 {"number":302,"title":"Gitea fourth","html_url":"https://gitea.example.org/forge/engine/pulls/302",
  "state":"open","created_at":"2026-02-25T00:00:00Z","updated_at":"2026-02-28T12:00:00+01:00",
  "user":{"login":"bob"},"labels":[]}])";

} // namespace quorril::test
