// Holds the embedded string tables; the files themselves are added by the build.
