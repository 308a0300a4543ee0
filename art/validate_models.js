// Runs the Khronos validator over the models named on the command line, and fails if any has an error.
const fs = require("fs");
const validator = require("gltf-validator");

const SEVERITY_ERROR = 0;
const ERRORS_SHOWN = 10;

async function main(paths) {
    for (const path of paths) {
        const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(path)), { maxIssues: 0 });
        const errors = report.issues.messages.filter((message) => message.severity === SEVERITY_ERROR);
        for (const error of errors.slice(0, ERRORS_SHOWN)) {
            console.error(`${path}: ${error.pointer}: ${error.message}`);
            process.exitCode = 1;
        }
    }
}

main(process.argv.slice(2));
