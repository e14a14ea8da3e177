<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Localizable</name>
    <message id="app.name">
        <source>Brevant</source>
        <translation>Brevant</translation>
    </message>
    <message id="launch.tagline">
        <source>Every day without it counts.</source>
        <translation>Every day without it counts.</translation>
    </message>
    <message id="button.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="error.store.title">
        <source>Your data could not be opened</source>
        <translation>Your data could not be opened</translation>
    </message>
    <message id="error.store.description">
        <source>Brevant could not read its data file. The file has been left exactly as it was. Until this is resolved, changes you make cannot be saved.</source>
        <translation>Brevant could not read its data file. The file has been left exactly as it was. Until this is resolved, changes you make cannot be saved.</translation>
    </message>
    <message id="title.summary">
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
</context>
</TS>
