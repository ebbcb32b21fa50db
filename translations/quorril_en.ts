<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccountRowText</name>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minute ago</numerusform>
            <numerusform>%n minutes ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n hour ago</numerusform>
            <numerusform>%n hours ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AccountsCommand</name>
    <message numerus="yes">
        <source>%n accounts are named &apos;%1&apos;; give one of their ids instead: %2</source>
        <translation>
            <numerusform>%n account is named &apos;%1&apos;; give its id instead: %2</numerusform>
            <numerusform>%n accounts are named &apos;%1&apos;; give one of their ids instead: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryDetails</name>
    <message numerus="yes">
        <source>Waiting %n minutes</source>
        <translation>
            <numerusform>Waiting %n minute</numerusform>
            <numerusform>Waiting %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n hours</source>
        <translation>
            <numerusform>Waiting %n hour</numerusform>
            <numerusform>Waiting %n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n days</source>
        <translation>
            <numerusform>Waiting %n day</numerusform>
            <numerusform>Waiting %n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GitServiceError</name>
    <message numerus="yes">
        <source>API rate limit exceeded. Retry in %n minutes.</source>
        <translation>
            <numerusform>API rate limit exceeded. Retry in %n minute.</numerusform>
            <numerusform>API rate limit exceeded. Retry in %n minutes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListReport</name>
    <message numerus="yes">
        <source>Snoozed: %n (quorril snoozed lists them)</source>
        <translation>
            <numerusform>Snoozed: %n (quorril snoozed lists them)</numerusform>
            <numerusform>Snoozed: %n (quorril snoozed lists them)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListRowText</name>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minute ago</numerusform>
            <numerusform>%n minutes ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>%n min ago</numerusform>
            <numerusform>%n min ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n hour ago</numerusform>
            <numerusform>%n hours ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>%n h ago</numerusform>
            <numerusform>%n h ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n d ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>%n d ago</numerusform>
            <numerusform>%n d ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>%n month ago</numerusform>
            <numerusform>%n months ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mo ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>%n mo ago</numerusform>
            <numerusform>%n mo ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>%n year ago</numerusform>
            <numerusform>%n years ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n y ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>%n y ago</numerusform>
            <numerusform>%n y ago</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RefreshIntervalChoices</name>
    <message numerus="yes">
        <source>Custom (%n minutes)</source>
        <extracomment>Refresh interval picker: a stored interval that is none of the standard ones</extracomment>
        <translation>
            <numerusform>Custom (%n minute)</numerusform>
            <numerusform>Custom (%n minutes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>Refresh interval picker: one of the standard intervals</extracomment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReviewNotificationContent</name>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Last line of a notification listing the first titles of new review requests</extracomment>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new review requests</source>
        <translation>
            <numerusform>%n new review request</numerusform>
            <numerusform>%n new review requests</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusBlock</name>
    <message numerus="yes">
        <source>%n PRs awaiting review</source>
        <extracomment>Tray menu status line; PR is short for pull request</extracomment>
        <translation>
            <numerusform>%n PR awaiting review</numerusform>
            <numerusform>%n PRs awaiting review</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayLabel</name>
    <message numerus="yes">
        <source>%n pull requests awaiting review</source>
        <translation>
            <numerusform>%n pull requests awaiting review</numerusform>
            <numerusform>%n pull requests awaiting review</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorril::AppState</name>
    <message numerus="yes">
        <source>%n accounts have errors</source>
        <translation>
            <numerusform>%n account has errors</numerusform>
            <numerusform>%n accounts have errors</numerusform>
        </translation>
    </message>
</context>
</TS>
