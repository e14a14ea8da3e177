<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Reasons</name>
    <message id="habit.reason.alcohol.1">
        <source>I want to wake up with a clear head</source>
        <translation>I want to wake up with a clear head</translation>
    </message>
    <message id="habit.reason.alcohol.2">
        <source>I want to be in control of my evenings</source>
        <translation>I want to be in control of my evenings</translation>
    </message>
    <message id="habit.reason.alcohol.3">
        <source>My liver and my wallet will thank me</source>
        <translation>My liver and my wallet will thank me</translation>
    </message>
    <message id="habit.reason.smoking.1">
        <source>I want to breathe freely again</source>
        <translation>I want to breathe freely again</translation>
    </message>
    <message id="habit.reason.smoking.2">
        <source>I don't want to smell of smoke anymore</source>
        <translation>I don't want to smell of smoke anymore</translation>
    </message>
    <message id="habit.reason.smoking.3">
        <source>I want to lower my risk of serious illness</source>
        <translation>I want to lower my risk of serious illness</translation>
    </message>
    <message id="habit.reason.drugs.1">
        <source>I want to be in charge of my own mind</source>
        <translation>I want to be in charge of my own mind</translation>
    </message>
    <message id="habit.reason.drugs.2">
        <source>I want to feel good without needing anything</source>
        <translation>I want to feel good without needing anything</translation>
    </message>
    <message id="habit.reason.drugs.3">
        <source>The people I love deserve the real me</source>
        <translation>The people I love deserve the real me</translation>
    </message>
    <message id="habit.reason.porn.1">
        <source>I want real intimacy and connection</source>
        <translation>I want real intimacy and connection</translation>
    </message>
    <message id="habit.reason.porn.2">
        <source>I want more energy and focus</source>
        <translation>I want more energy and focus</translation>
    </message>
    <message id="habit.reason.porn.3">
        <source>I want to feel good about myself</source>
        <translation>I want to feel good about myself</translation>
    </message>
    <message id="habit.reason.weed.1">
        <source>I want to feel motivated again</source>
        <translation>I want to feel motivated again</translation>
    </message>
    <message id="habit.reason.weed.2">
        <source>I want a sharper memory and a clearer mind</source>
        <translation>I want a sharper memory and a clearer mind</translation>
    </message>
    <message id="habit.reason.weed.3">
        <source>I want to sleep well without it</source>
        <translation>I want to sleep well without it</translation>
    </message>
    <message id="habit.reason.procrastination.1">
        <source>I want to finish what I start</source>
        <translation>I want to finish what I start</translation>
    </message>
    <message id="habit.reason.procrastination.2">
        <source>I want to stop stressing about deadlines</source>
        <translation>I want to stop stressing about deadlines</translation>
    </message>
    <message id="habit.reason.procrastination.3">
        <source>I want free time without feeling guilty</source>
        <translation>I want free time without feeling guilty</translation>
    </message>
    <message id="habit.reason.games.1">
        <source>I want more time with the people I care about</source>
        <translation>I want more time with the people I care about</translation>
    </message>
    <message id="habit.reason.games.2">
        <source>I want to go to bed at a reasonable hour</source>
        <translation>I want to go to bed at a reasonable hour</translation>
    </message>
    <message id="habit.reason.games.3">
        <source>I want to reach goals in real life</source>
        <translation>I want to reach goals in real life</translation>
    </message>
    <message id="habit.reason.gambling.1">
        <source>I want financial security</source>
        <translation>I want financial security</translation>
    </message>
    <message id="habit.reason.gambling.2">
        <source>I want to stop chasing my losses</source>
        <translation>I want to stop chasing my losses</translation>
    </message>
    <message id="habit.reason.tv.1">
        <source>I want to spend my evenings on something meaningful</source>
        <translation>I want to spend my evenings on something meaningful</translation>
    </message>
    <message id="habit.reason.tv.2">
        <source>I want to read, move and create more</source>
        <translation>I want to read, move and create more</translation>
    </message>
    <message id="habit.reason.tv.3">
        <source>I want to get to bed on time</source>
        <translation>I want to get to bed on time</translation>
    </message>
    <message id="habit.reason.shopping.1">
        <source>I want to save for what really matters</source>
        <translation>I want to save for what really matters</translation>
    </message>
    <message id="habit.reason.shopping.2">
        <source>I don't need more things to be happy</source>
        <translation>I don't need more things to be happy</translation>
    </message>
    <message id="habit.reason.socialnetworks.1">
        <source>I want to stop comparing myself to others</source>
        <translation>I want to stop comparing myself to others</translation>
    </message>
    <message id="habit.reason.socialnetworks.2">
        <source>I want to be present in the moment</source>
        <translation>I want to be present in the moment</translation>
    </message>
    <message id="habit.reason.socialnetworks.3">
        <source>I want my attention back</source>
        <translation>I want my attention back</translation>
    </message>
    <message id="habit.reason.fastfood.1">
        <source>I want to eat food that really nourishes me</source>
        <translation>I want to eat food that really nourishes me</translation>
    </message>
    <message id="habit.reason.fastfood.2">
        <source>Cooking at home saves money</source>
        <translation>Cooking at home saves money</translation>
    </message>
    <message id="habit.reason.sugar.1">
        <source>I want steady energy without crashes</source>
        <translation>I want steady energy without crashes</translation>
    </message>
    <message id="habit.reason.sugar.2">
        <source>I want healthier teeth</source>
        <translation>I want healthier teeth</translation>
    </message>
    <message id="habit.reason.sugar.3">
        <source>I don't want to crave sweets all day</source>
        <translation>I don't want to crave sweets all day</translation>
    </message>
    <message id="habit.reason.overeating.1">
        <source>I want to feel light and comfortable</source>
        <translation>I want to feel light and comfortable</translation>
    </message>
    <message id="habit.reason.overeating.2">
        <source>I want to listen to my body</source>
        <translation>I want to listen to my body</translation>
    </message>
    <message id="habit.reason.meat.1">
        <source>I care about animals</source>
        <translation>I care about animals</translation>
    </message>
    <message id="habit.reason.meat.2">
        <source>I want to reduce my impact on the planet</source>
        <translation>I want to reduce my impact on the planet</translation>
    </message>
    <message id="habit.reason.soda.1">
        <source>I want to drink less sugar</source>
        <translation>I want to drink less sugar</translation>
    </message>
    <message id="habit.reason.soda.2">
        <source>Water is all my body really needs</source>
        <translation>Water is all my body really needs</translation>
    </message>
    <message id="habit.reason.coffee.1">
        <source>I want energy that doesn't come from a cup</source>
        <translation>I want energy that doesn't come from a cup</translation>
    </message>
    <message id="habit.reason.coffee.2">
        <source>I want to sleep better and feel calmer</source>
        <translation>I want to sleep better and feel calmer</translation>
    </message>
    <message id="habit.reason.lie.1">
        <source>I want people to be able to trust me</source>
        <translation>I want people to be able to trust me</translation>
    </message>
    <message id="habit.reason.lie.2">
        <source>Honesty makes life simpler</source>
        <translation>Honesty makes life simpler</translation>
    </message>
</context>
</TS>
