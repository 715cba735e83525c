// Checks binary glTF files against the format's rules: fails on any error or warning, and on anything
// stored that nothing uses, such as a mesh that no node of the scene shows.
// node validate.mjs VALIDATOR_FOLDER PATH...    (a folder stands for every .glb below it)
import fs from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";

const [folder, ...places] = process.argv.slice(2);
if (!folder || places.length === 0) {
  console.error("usage: node validate.mjs VALIDATOR_FOLDER PATH...");
  process.exit(2);
}
const validator = createRequire(path.resolve(folder, "package.json"))("gltf-validator");

function* models(place) {
  if (!fs.existsSync(place)) {
    console.error(`${place}: no such file or folder`);
    process.exit(2);
  }
  if (!fs.statSync(place).isDirectory()) {
    yield place;
    return;
  }
  const entries = fs.readdirSync(place, { withFileTypes: true });
  for (const entry of entries.sort((a, b) => a.name.localeCompare(b.name))) {
    const inner = path.join(place, entry.name);
    if (entry.isDirectory()) yield* models(inner);
    else if (entry.name.endsWith(".glb")) yield inner;
  }
}

const ERROR = 0, WARNING = 1;

// Texture coordinates are kept where no texture uses them, since designer data may add one.
function matters(issue) {
  if (issue.severity <= WARNING) return true;
  return issue.code === "UNUSED_OBJECT" && !/\/attributes\/TEXCOORD_\d+$/.test(issue.pointer ?? "");
}

const files = places.flatMap((place) => [...models(place)]);
if (files.length === 0) {
  console.error(`no .glb file in ${places.join(" ")}`);
  process.exit(1);
}
let failed = 0;
for (const file of files) {
  const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
    uri: file,
    format: "glb",
    maxIssues: 0,
    // A model holds all that it needs, so nothing may be fetched.
    externalResourceFunction: (uri) => Promise.reject(new Error(`${uri} is outside the file`)),
  });
  const found = report.issues.messages.filter(matters);
  if (found.length === 0) continue;
  failed += 1;
  console.error(`${file}: ${found.length} problem${found.length === 1 ? "" : "s"}`);
  for (const issue of found.slice(0, 20)) {
    const kind = ["error", "warning", "unused"][Math.min(issue.severity, 2)];
    console.error(`  ${kind} ${issue.code} at ${issue.pointer ?? `byte ${issue.offset}`}: ${issue.message}`);
  }
  if (found.length > 20) console.error(`  and ${found.length - 20} more`);
}
console.log(`${files.length - failed} of ${files.length} models follow the glTF rules`);
process.exit(failed ? 1 : 0);
