// Firefox for the page's tests: puppeteer-core drives Debian's Firefox ESR
// over its own WebDriver BiDi agent (no geckodriver). web.py talks to it a
// line of JSON at a time: {"doe": ..., ...} in, {"waarde": ...} or
// {"fout": ...} out. Usage: node firefox.mjs FIREFOX
import readline from "node:readline";
import puppeteer from "puppeteer-core";

const browser = await puppeteer.launch({browser: "firefox", executablePath: process.argv[2], headless: true,
                                        protocolTimeout: 60000});
const pagina = await browser.newPage();
// Errors the page reports, kept from the first load on.
const fouten = [];
pagina.on("console", (bericht) => { if (bericht.type() === "error") fouten.push(bericht.text()); });
pagina.on("pageerror", (fout) => fouten.push(String(fout)));

const opdrachten = {
  versie: () => browser.version(),
  ga: async ({adres}) => { await pagina.goto(adres, {waitUntil: "load"}); },
  // A script as a WebDriver client sends one: a function body that reads
  // its arguments and returns a value that JSON can carry.
  js: ({script, args}) => pagina.evaluate((lichaam, lijst) => {
    const uitkomst = new Function(lichaam).apply(window, lijst);
    return uitkomst === undefined ? null : uitkomst;
  }, script, args),
  toets: async ({naam}) => { await pagina.keyboard.press(naam); },
  met_control: async ({naam}) => {
    await pagina.keyboard.down("Control");
    await pagina.keyboard.press(naam);
    await pagina.keyboard.up("Control");
  },
  klik: async ({selector}) => { await pagina.click(selector); },
  // Only the size and the pixel ratio: puppeteer would load the page
  // afresh for a touch screen, and Firefox shows it no coarse pointer.
  als: async ({breed, hoog, verhouding}) => {
    await pagina.setViewport({width: breed, height: hoog, deviceScaleFactor: verhouding});
  },
  bij_elke_pagina: async ({script}) => { await pagina.evaluateOnNewDocument(script); },
  fouten: () => fouten.splice(0),
};

const regels = readline.createInterface({input: process.stdin});
for await (const regel of regels) {
  const opdracht = JSON.parse(regel);
  if (opdracht.doe === "einde") break;
  let antwoord;
  try {
    antwoord = {waarde: (await opdrachten[opdracht.doe](opdracht)) ?? null};
  } catch (fout) {
    antwoord = {fout: String(fout && fout.stack || fout)};
  }
  process.stdout.write(JSON.stringify(antwoord) + "\n");
}
await browser.close();
