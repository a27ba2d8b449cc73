-- The empty diary database shipped with the app. The build turns this into assets/vaylodiary.db.
-- diaryNumber and dateRecorded keep integer affinity so that days sort as numbers.
CREATE TABLE vaylo_diary_data (
    id INTEGER PRIMARY KEY,
    diaryNumber INTEGER,
    dateRecorded INTEGER,
    segments TEXT,
    dayComplete TEXT,
    symptoms TEXT,
    energyDomains TEXT,
    comments TEXT
);

CREATE TABLE vaylo_settings (
    diaryNumber INTEGER,
    option_name TEXT,
    option_value TEXT
);

CREATE INDEX vaylo_diary_data_by_day ON vaylo_diary_data (diaryNumber, dateRecorded);
CREATE INDEX vaylo_settings_by_diary ON vaylo_settings (diaryNumber, option_name);
