<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Localizable</name>
    <message id="app.name">
        <source>Brevant</source>
        <translation>Brevant</translation>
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
    <message id="habit.name.default">
        <source>My Habit</source>
        <translation>My Habit</translation>
    </message>
    <message id="habit.name.alcohol">
        <source>Alcohol</source>
        <translation>Alcohol</translation>
    </message>
    <message id="habit.name.smoking">
        <source>Smoking</source>
        <translation>Smoking</translation>
    </message>
    <message id="habit.name.drugs">
        <source>Drugs</source>
        <translation>Drugs</translation>
    </message>
    <message id="habit.name.pills">
        <source>Pills</source>
        <translation>Pills</translation>
    </message>
    <message id="habit.name.porn">
        <source>Porn</source>
        <translation>Porn</translation>
    </message>
    <message id="habit.name.weed">
        <source>Weed</source>
        <translation>Weed</translation>
    </message>
    <message id="habit.name.procrastination">
        <source>Procrastination</source>
        <translation>Procrastination</translation>
    </message>
    <message id="habit.name.games">
        <source>Video Games</source>
        <translation>Video Games</translation>
    </message>
    <message id="habit.name.gambling">
        <source>Gambling</source>
        <translation>Gambling</translation>
    </message>
    <message id="habit.name.tv">
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message id="habit.name.shopping">
        <source>Shopping</source>
        <translation>Shopping</translation>
    </message>
    <message id="habit.name.facebook">
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message id="habit.name.twitter">
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message id="habit.name.instagram">
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message id="habit.name.reddit">
        <source>Reddit</source>
        <translation>Reddit</translation>
    </message>
    <message id="habit.name.youtube">
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message id="habit.name.fastfood">
        <source>Fast Food</source>
        <translation>Fast Food</translation>
    </message>
    <message id="habit.name.sugar">
        <source>Sugar</source>
        <translation>Sugar</translation>
    </message>
    <message id="habit.name.overeating">
        <source>Overeating</source>
        <translation>Overeating</translation>
    </message>
    <message id="habit.name.meat">
        <source>Meat</source>
        <translation>Meat</translation>
    </message>
    <message id="habit.name.soda">
        <source>Soda</source>
        <translation>Soda</translation>
    </message>
    <message id="habit.name.coffee">
        <source>Coffee</source>
        <translation>Coffee</translation>
    </message>
    <message id="habit.name.cursing">
        <source>Cursing</source>
        <translation>Cursing</translation>
    </message>
    <message id="habit.name.lie">
        <source>Lying</source>
        <translation>Lying</translation>
    </message>
    <message id="habit.name.quarrel">
        <source>Quarrelling</source>
        <translation>Quarrelling</translation>
    </message>
    <message id="affirmations.default.1">
        <source>I am stronger than my cravings.</source>
        <translation>I am stronger than my cravings.</translation>
    </message>
    <message id="affirmations.default.2">
        <source>Every day I stay free is a victory.</source>
        <translation>Every day I stay free is a victory.</translation>
    </message>
    <message id="affirmations.default.3">
        <source>I choose my health and my future.</source>
        <translation>I choose my health and my future.</translation>
    </message>
    <message id="affirmations.default.4">
        <source>I am proud of how far I've come.</source>
        <translation>I am proud of how far I've come.</translation>
    </message>
    <message id="format.achieved.goal">
        <source>%1 reached!</source>
        <translation>%1 reached!</translation>
    </message>
    <message id="motivational.shout.1">
        <source>Keep it up!</source>
        <translation>Keep it up!</translation>
    </message>
    <message id="motivational.shout.2">
        <source>You're doing great!</source>
        <translation>You're doing great!</translation>
    </message>
    <message id="motivational.shout.3">
        <source>One day at a time.</source>
        <translation>One day at a time.</translation>
    </message>
    <message id="motivational.shout.4">
        <source>Be proud of yourself!</source>
        <translation>Be proud of yourself!</translation>
    </message>
    <message id="motivational.shout.5">
        <source>Every step counts.</source>
        <translation>Every step counts.</translation>
    </message>
    <message id="button.cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="button.save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="error.generic.title">
        <source>Something went wrong</source>
        <translation>Something went wrong</translation>
    </message>
    <message id="error.generic.description">
        <source>That did not work. Please try again.</source>
        <translation>That did not work. Please try again.</translation>
    </message>
    <message id="label.timertype.abstinence">
        <source>Without it for</source>
        <translation>Without it for</translation>
    </message>
    <message id="label.timertype.remaining">
        <source>Left to your goal</source>
        <translation>Left to your goal</translation>
    </message>
    <message id="format.current.goal">
        <source>Current goal: %1</source>
        <translation>Current goal: %1</translation>
    </message>
    <message id="action.habit.diary.entry">
        <source>New diary entry</source>
        <translation>New diary entry</translation>
    </message>
    <message id="action.habit.share">
        <source>Share progress</source>
        <translation>Share progress</translation>
    </message>
    <message id="action.habit.settings">
        <source>Habit settings</source>
        <translation>Habit settings</translation>
    </message>
    <message id="button.edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="rater.title">
        <source>Enjoying Brevant?</source>
        <translation>Enjoying Brevant?</translation>
    </message>
    <message id="rater.label.money">
        <source>Money saved</source>
        <translation>Money saved</translation>
    </message>
    <message id="rater.label.time">
        <source>Time saved</source>
        <translation>Time saved</translation>
    </message>
    <message id="rater.fallback">
        <source>Every day without it is a win worth celebrating.</source>
        <translation>Every day without it is a win worth celebrating.</translation>
    </message>
    <message id="rater.cta.title">
        <source>Would you rate the app?</source>
        <translation>Would you rate the app?</translation>
    </message>
    <message id="rater.cta.subtitle">
        <source>A few stars help others find their way out, too.</source>
        <translation>A few stars help others find their way out, too.</translation>
    </message>
    <message id="rater.button.rate">
        <source>Rate Brevant</source>
        <translation>Rate Brevant</translation>
    </message>
    <message id="rater.button.notNow">
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
    <message id="rater.button.dontAsk">
        <source>Don&#x27;t ask again</source>
        <translation>Don&#x27;t ask again</translation>
    </message>
    <message id="title.section.current.goal">
        <source>Current goal</source>
        <translation>Current goal</translation>
    </message>
    <message id="title.alert.timewasted">
        <source>Time spent per day</source>
        <translation>Time spent per day</translation>
    </message>
    <message id="title.alert.habit.name">
        <source>Habit name</source>
        <translation>Habit name</translation>
    </message>
    <message id="title.alert.lasttime.picker">
        <source>When did you last give in?</source>
        <translation>When did you last give in?</translation>
    </message>
    <message id="title.alert.currency.picker">
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message id="message.empty.state.diary">
        <source>No entries yet. Your notes and relapses will appear here.</source>
        <translation>No entries yet. Your notes and relapses will appear here.</translation>
    </message>
    <message id="title.diary">
        <source>Diary</source>
        <translation>Diary</translation>
    </message>
    <message id="tab.title.overview">
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
    <message id="tab.title.statistic">
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message id="tab.title.incentives">
        <source>Incentives</source>
        <translation>Incentives</translation>
    </message>
    <message id="tab.title.motivation">
        <source>Motivation</source>
        <translation>Motivation</translation>
    </message>
    <message id="tab.title.settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="accessibility.quote.close">
        <source>Close quote</source>
        <translation>Close quote</translation>
    </message>
    <message id="accessibility.settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="accessibility.habit.add">
        <source>Add habit</source>
        <translation>Add habit</translation>
    </message>
    <message id="accessibility.habit.card.abstinence">
        <source>%1, without it for %2, current goal %3, %4</source>
        <translation>%1, without it for %2, current goal %3, %4</translation>
    </message>
    <message id="accessibility.habit.card.remaining">
        <source>%1, %2 left to the current goal %3, %4</source>
        <translation>%1, %2 left to the current goal %3, %4</translation>
    </message>
    <message id="accessibility.habit.menu">
        <source>Actions for %1</source>
        <translation>Actions for %1</translation>
    </message>
    <message id="accessibility.more">
        <source>More actions</source>
        <translation>More actions</translation>
    </message>
    <message id="accessibility.wheel.hours">
        <source>Hours</source>
        <translation>Hours</translation>
    </message>
    <message id="accessibility.wheel.minutes">
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message id="accessibility.wheel.day">
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message id="accessibility.wheel.month">
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message id="accessibility.wheel.year">
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message id="accessibility.wheel.currency">
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
</context>
</TS>
