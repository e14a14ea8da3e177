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
    <message id="title.alert.error.illegal">
        <source>Not possible</source>
        <translation>Not possible</translation>
    </message>
    <message id="message.alert.error.future.date">
        <source>That day hasn't come yet. You can add entries for today and earlier days.</source>
        <translation>That day hasn't come yet. You can add entries for today and earlier days.</translation>
    </message>
    <message id="overview.card.goals">
        <source>All goals</source>
        <translation>All goals</translation>
    </message>
    <message id="overview.button.reset">
        <source>I relapsed</source>
        <translation>I relapsed</translation>
    </message>
    <message id="overview.card.share">
        <source>Share your progress</source>
        <translation>Share your progress</translation>
    </message>
    <message id="overview.label.affirmations">
        <source>Affirmations</source>
        <translation>Affirmations</translation>
    </message>
    <message id="accessibility.overview.ring">
        <source>Progress to the current goal, open affirmations</source>
        <translation>Progress to the current goal, open affirmations</translation>
    </message>
    <message id="accessibility.calendar.previous">
        <source>Previous month</source>
        <translation>Previous month</translation>
    </message>
    <message id="accessibility.calendar.next">
        <source>Next month</source>
        <translation>Next month</translation>
    </message>
    <message id="accessibility.calendar.day.reset">
        <source>%1, relapse</source>
        <translation>%1, relapse</translation>
    </message>
    <message id="accessibility.calendar.day.entries">
        <source>%1, diary entries: %2</source>
        <translation>%1, diary entries: %2</translation>
    </message>
    <message id="notification.permission.title">
        <source>Celebrate every goal</source>
        <translation>Celebrate every goal</translation>
    </message>
    <message id="notification.permission.message">
        <source>Brevant can tell you the moment you reach a goal, with a few words of encouragement. Nothing else.</source>
        <translation>Brevant can tell you the moment you reach a goal, with a few words of encouragement. Nothing else.</translation>
    </message>
    <message id="notification.permission.allow">
        <source>Allow notifications</source>
        <translation>Allow notifications</translation>
    </message>
    <message id="notification.permission.later">
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
    <message id="title.habit.selection">
        <source>What do you want to quit?</source>
        <translation>What do you want to quit?</translation>
    </message>
    <message id="button.back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="button.close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="button.next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="label.habit.creation.step">
        <source>Step %1 of %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message id="title.habit.creation.step1">
        <source>Name and icon</source>
        <translation>Name and icon</translation>
    </message>
    <message id="title.habit.creation.step1.question">
        <source>What do you call it?</source>
        <translation>What do you call it?</translation>
    </message>
    <message id="label.habit.creation.step1.hint">
        <source>Give your habit a name and an icon you will recognise at a glance.</source>
        <translation>Give your habit a name and an icon you will recognise at a glance.</translation>
    </message>
    <message id="label.habit.icon.tap">
        <source>Click the icon to choose another</source>
        <translation>Click the icon to choose another</translation>
    </message>
    <message id="accessibility.habit.icon.change">
        <source>Choose icon</source>
        <translation>Choose icon</translation>
    </message>
    <message id="accessibility.habit.name.change">
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message id="title.habit.creation.step2">
        <source>Daily cost</source>
        <translation>Daily cost</translation>
    </message>
    <message id="title.habit.creation.step2.question">
        <source>What did it cost you each day?</source>
        <translation>What did it cost you each day?</translation>
    </message>
    <message id="label.habit.creation.step2.hint">
        <source>In money or in time: Brevant counts what you save from now on.</source>
        <translation>In money or in time: Brevant counts what you save from now on.</translation>
    </message>
    <message id="segment.label.money">
        <source>Money</source>
        <translation>Money</translation>
    </message>
    <message id="segment.label.time">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="accessibility.spending.type">
        <source>Kind of cost</source>
        <translation>Kind of cost</translation>
    </message>
    <message id="title.alert.moneywasted">
        <source>Money spent per day</source>
        <translation>Money spent per day</translation>
    </message>
    <message id="button.currency">
        <source>Currency: %1</source>
        <translation>Currency: %1</translation>
    </message>
    <message id="title.habit.creation.step3">
        <source>Last time</source>
        <translation>Last time</translation>
    </message>
    <message id="title.habit.creation.step3.question">
        <source>When was the last time?</source>
        <translation>When was the last time?</translation>
    </message>
    <message id="label.habit.creation.step3.hint">
        <source>Your abstinence counts from this moment.</source>
        <translation>Your abstinence counts from this moment.</translation>
    </message>
    <message id="title.icon.selection">
        <source>Choose an icon</source>
        <translation>Choose an icon</translation>
    </message>
    <message id="accessibility.icon">
        <source>Icon %1</source>
        <translation>Icon %1</translation>
    </message>
    <message id="button.habit.create.first">
        <source>Create your first habit</source>
        <translation>Create your first habit</translation>
    </message>
    <message id="error.habit.create.title">
        <source>Habit not saved</source>
        <translation>Habit not saved</translation>
    </message>
    <message id="error.habit.create.description">
        <source>Your new habit could not be saved, so nothing was added. Please try again.</source>
        <translation>Your new habit could not be saved, so nothing was added. Please try again.</translation>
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
    <message id="accessibility.wheel.dayperiod">
        <source>Before or after noon</source>
        <translation>Before or after noon</translation>
    </message>
    <message id="accessibility.wheel.currency">
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message id="label.share.image">
        <source>Shared from Brevant</source>
        <translation>Shared from Brevant</translation>
    </message>
    <message id="share.title.progress.default">
        <source>My Progress</source>
        <translation>My Progress</translation>
    </message>
    <message id="share.action.copy">
        <source>Copy picture</source>
        <translation>Copy picture</translation>
    </message>
    <message id="share.action.copy.link">
        <source>Copy link</source>
        <translation>Copy link</translation>
    </message>
    <message id="share.action.saveas">
        <source>Save as…</source>
        <translation>Save as…</translation>
    </message>
    <message id="share.action.openwith">
        <source>Open with…</source>
        <translation>Open with…</translation>
    </message>
    <message id="share.copied.image">
        <source>Picture copied</source>
        <translation>Picture copied</translation>
    </message>
    <message id="share.copied.link">
        <source>Link copied</source>
        <translation>Link copied</translation>
    </message>
    <message id="share.saved">
        <source>Picture saved</source>
        <translation>Picture saved</translation>
    </message>
    <message id="share.save.title">
        <source>Save picture</source>
        <translation>Save picture</translation>
    </message>
    <message id="share.save.filter">
        <source>PNG pictures (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message id="accessibility.share.preview">
        <source>The picture to share</source>
        <translation>The picture to share</translation>
    </message>
    <message id="button.getstarted">
        <source>Get started</source>
        <translation>Get started</translation>
    </message>
    <message id="accessibility.onboarding.page">
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message id="onboarding.screen1.title">
        <source>Leave a bad habit behind</source>
        <translation>Leave a bad habit behind</translation>
    </message>
    <message id="onboarding.screen1.description">
        <source>See to the second how long you have done without it.</source>
        <translation>See to the second how long you have done without it.</translation>
    </message>
    <message id="onboarding.screen4.title">
        <source>See what you save</source>
        <translation>See what you save</translation>
    </message>
    <message id="onboarding.screen4.description">
        <source>Every day without it adds money and time. Spend them on rewards you choose.</source>
        <translation>Every day without it adds money and time. Spend them on rewards you choose.</translation>
    </message>
    <message id="onboarding.screen3.title">
        <source>Reach goal after goal</source>
        <translation>Reach goal after goal</translation>
    </message>
    <message id="onboarding.screen3.description">
        <source>From one day to ten years, with a note each time you reach one.</source>
        <translation>From one day to ten years, with a note each time you reach one.</translation>
    </message>
    <message id="onboarding.screen2.title">
        <source>Stay motivated</source>
        <translation>Stay motivated</translation>
    </message>
    <message id="onboarding.screen2.description">
        <source>Keep your reasons, affirmations and a quote for each day at hand. A relapse is a new start.</source>
        <translation>Keep your reasons, affirmations and a quote for each day at hand. A relapse is a new start.</translation>
    </message>
</context>
</TS>
