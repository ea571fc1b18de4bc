// Currency, exchange-rate and bank-code tables: mena, kurz, bankovniustav;
// each table's definition with its seed rows, and its check. All three are
// code lists the program owns: a check never migrates them row by row but
// drops a damaged list and seeds it again.
#include "model/DbModel.h"

#include "model/schema/SchemaTables.h"

#include <initializer_list>

// Every row names its id: documents, journal entries, cash registers and bank
// accounts refer to a currency by id, and a re-seed must give the same ids.
const char* sqlite_tb_mena[] = {
    "CREATE TABLE mena (id INTEGER PRIMARY KEY AUTOINCREMENT, kod TEXT NOT NULL, nazev TEXT, od "
    "TEXT, do TEXT)",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(1,'CZK','Česká koruna','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES (2,'EUR','Euro','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(3,'USD','Americký dolar','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(4,'AUD','Australský dolar','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(5,'BRL','Brazilský real','2008-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(6,'BGN','Bulharské leva','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(7,'CNY','Čínské renminbi','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(8,'DKK','Dánská koruna','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(9,'PHP','Filipínské peso','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(10,'HKD','Hongkongský dolar','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(11,'HRK','Chorvatská kuna','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(12,'INR','Indická rupie','2009-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(13,'IDR','Indonéská rupie','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(14,'ILS','Izraelský šekel','2011-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(15,'JPY','Japonský jen','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(16,'ZAR','Jihoafrický rand','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(17,'KRW','Jihokorejský won','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(18,'CAD','Kanadský dolar','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(19,'LTL','Litevský litas','2005-01-01','2014-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(20,'HUF','Maďarský forint','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(21,'MYR','Malajský ringgit','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(22,'MXN','Mexické peso','2008-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(23,'NOK','Norská koruna','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(24,'NZD','Novozélandský dolar','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(25,'PLN','Polský zlotý','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(26,'RON','Rumunské nové leu','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(27,'RUB','Ruský rubl','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(28,'SGD','Singapurský dolar','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(29,'SEK','Švédská koruna','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(30,'CHF','Švýcarský frank','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(31,'THB','Thajský baht','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(32,'TRY','Turecká lira','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(33,'GBP','Britská libra','2005-01-01','2100-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(34,'ISK','Islandská koruna','2005-01-01','2008-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(35,'CYP','Kyperská libra','2005-01-01','2007-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(36,'MTL','Maltská lira','2005-01-01','2007-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(37,'LVL','Lotyšský lat','2005-01-01','2013-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(38,'SKK','Slovenská koruna','2005-01-01','2008-12-31')",
    "INSERT INTO mena (id,kod,nazev,od,do) VALUES "
    "(39,'SIT','Slovinský tolar','2005-01-01','2006-12-31')",
    nullptr,
};

// Daily rates (jednotny 0) of one unit of each currency in koruny; rate
// downloads add rows after these.
const char* sqlite_tb_kurz[] = {
    "CREATE TABLE kurz (id INTEGER PRIMARY KEY AUTOINCREMENT, datum TEXT, hodnota REAL, kod TEXT "
    "NOT NULL, jednotny INTEGER)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','AUD',17.43,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','BGN',15.577,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','DKK',4.095,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','EUR',30.465,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','EEK',1.947,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','HKD',2.878,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','ISK',0.3644,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','JPY',0.21817,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','ZAR',3.958,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','KRW',0.02161,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','CAD',18.6,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','CYP',52.37,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','LTL',8.823,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','LVL',43.65,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','HUF',0.12394,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','MTL',70.62,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','XDR',34.617,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','NOK',3.693,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','NZD',16.1,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','PLN',7.467,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','ROL',0.000773,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','SGD',13.69,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','SKK',0.786,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','SIT',0.1271,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','SEK',3.377,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','CHF',19.74,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','TRL',0.0000167,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','USD',22.365,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2005-01-01','GBP',42.94,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','AUD',16.39,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','BRL',4.308,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','BGN',13.462,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','CNY',3.32,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','DKK',3.541,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','EUR',26.33,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','PHP',0.4514,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','HKD',2.801,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','HRK',3.487,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','INR',0.295,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','IDR',0.001542,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','ISK',0.1712,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','ILS',6.64,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','JPY',0.2084,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','ZAR',1.428,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','KRW',0.01992,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','CAD',17.02,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','HUF',0.07396,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','MYR',5.348,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','MXN',1.086,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','XDR',31.27,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','NOK',2.461,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','NZD',15.42,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','PLN',5.93,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','RON',5.402,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','RUB',0.2962,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','SGD',16.25,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','SEK',2.566,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','CHF',24.45,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','THB',0.7213,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','TRY',2.755,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','USD',21.712,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2020-12-11','GBP',28.69,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','AUD',15.97,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','BRL',3.918,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','BGN',12.826,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','CNY',3.482,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','DKK',3.373,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','EUR',25.085,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','PHP',0.4436,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','HKD',2.843,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','HRK',3.336,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','INR',0.2949,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','IDR',0.001562,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','ISK',0.1706,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','ILS',7.086,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','JPY',0.1942,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','ZAR',1.404,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','KRW',0.0187,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','CAD',17.26,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','HUF',0.06798,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','MYR',5.268,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','MXN',1.077,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','XDR',31.05,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','NOK',2.509,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','NZD',15.08,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','PLN',5.43,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','RON',5.069,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','RUB',0.3017,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','SGD',16.31,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','SEK',2.435,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','CHF',24.12,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','THB',0.6601,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','TRY',1.848,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','USD',22.178,0)",
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2021-12-23','GBP',29.72,0)",
    nullptr,
};

// Bank codes of the Czech payment system; a bank without a BIC has the empty
// text there, not NULL.
const char* sqlite_tb_bankovniustav[] = {
    "CREATE TABLE bankovniustav (id INTEGER PRIMARY KEY AUTOINCREMENT, nazev TEXT, kod TEXT, bic "
    "TEXT, aktivni INTEGER)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Komerční banka, a.s.','0100','KOMBCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Československá obchodní banka, a. s.','0300','CEKOCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('MONETA Money Bank, a.s.','0600','AGBACZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('ČESKÁ NÁRODNÍ BANKA','0710','CNBACZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Česká spořitelna, a.s.','0800','GIBACZPX',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Fio banka, a.s.','2010','FIOBCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('MUFG Bank (Europe) N.V. Prague Branch','2020','BOTKCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Československé úvěrní družstvo','2030','',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Citfin, spořitelní družstvo','2060','CITFCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('TRINITY BANK a.s.','2070','MPUBCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Hypoteční banka, a.s.','2100','',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Peněžní dům, spořitelní družstvo','2200','',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Artesa, spořitelní družstvo','2220','ARTTCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Poštová banka, a.s., pobočka Česká republika','2240','POBNCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Banka CREDITAS a.s.','2250','CTASCZ22',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('NEY spořitelní družstvo','2260','',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Podnikatelská družstevní záložna','2275','',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Citibank Europe plc, organizační složka','2600','CITICZPX',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('UniCredit Bank Czech Republic and Slovakia, a.s.','2700','BACXCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Air Bank a.s.','3030','AIRACZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('BNP Paribas Personal Finance SA, odštěpný závod','3050','BPPFCZP1',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('PKO BP S.A., Czech Branch','3060','BPKOCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('ING Bank N.V.','3500','INGBCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Expobank CZ a.s.','4000','EXPNCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Českomoravská záruční a rozvojová banka, a.s.','4300','CMZRCZP1',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Raiffeisenbank a.s.','5500','RZBCCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('J & T BANKA, a.s.','5800','JTBPCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('PPF banka a.s.','6000','PMBPCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Equa bank a.s.','6100','EQBKCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('COMMERZBANK Aktiengesellschaft, pobočka Praha','6200','COBACZPX',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('mBank S.A., organizační složka','6210','BREXCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('BNP Paribas S.A., pobočka Česká republika','6300','GEBACZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Všeobecná úverová banka a.s., pobočka Praha','6700','SUBACZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Sberbank CZ, a.s.','6800','VBOECZ2X',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Deutsche Bank Aktiengesellschaft Filiale Prag, organizační složka','7910','DEUTCZPX',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Waldviertler Sparkasse Bank AG','7940','SPWTCZ21',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Raiffeisen stavební spořitelna a.s.','7950','',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Českomoravská stavební spořitelna, a.s.','7960','',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('MONETA Stavební Spořitelna, a.s.','7970','',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Wüstenrot hypoteční banka a.s.','7980','',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Modrá pyramida stavební spořitelna, a.s.','7990','',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Volksbank Raiffeisenbank Nordoberpfalz eG pobočka Cheb','8030','GENOCZ21',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Oberbank AG pobočka Česká republika','8040','OBKLCZ2X',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Stavební spořitelna České spořitelny, a.s.','8060','',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Česká exportní banka, a.s.','8090','CZEECZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('HSBC France - pobočka Praha','8150','MIDLCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Sparkasse Oberlausitz-Niederschlesien','8190','',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('FAS finance company s.r.o.','8198','FFCSCZP1',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('MoneyPolo Europe s.r.o.','8199','MOUSCZP2',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('PRIVAT BANK der Raiffeisenlandesbank Oberösterreich Aktiengesellschaft, pobočka Česká "
    "republika','8200','',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('ALTERNATIVE PAYMENT SOLUTIONS, s.r.o.','8215','',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Payment execution s.r.o.','8220','PAERCZP1',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('ORANGETRUST s.r.o.','8225','ORRRCZP1',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('EEPAYS s.r.o.','8230','EEPSCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Družstevní záložna Kredit','8240','',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Bank of China (CEE) Ltd. Prague Branch','8250','BKCHCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Bank of Communications Co., Ltd., Prague Branch odštěpný závod','8255','COMMCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('PAYMASTER a.s.','8260','PYYMCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Industrial and Commercial Bank of China Limited, Prague Branch, odštěpný "
    "závod','8265','ICBKCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Fairplay Pay s.r.o.','8270','FAPOCZP1',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('VIVA PAYMENT SERVICES S.A. odštěpný závod','8272','VPAYCZP2',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES ('B-Efekt a.s.','8280','BEFKCZP1',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES ('Qpay s.r.o.','8283','QPSRCZPP',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Business Credit s.r.o.','8291','',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES ('Money Change s.r.o.','8292','',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
    "('Mercurius partners s.r.o.','8293','',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES ('GrisPayUnion s.r.o.','8294','',1)",
    "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES ('PaySysEU s.r.o.','8296','',1)",
    nullptr,
};

// Returns true on every path, so creating or re-seeding the currency list is never reported as a
// repair, unlike checkTableKontakt or checkTableFirma. The table is judged only by its five
// columns and its row count, never by the contents of a row.
bool DbModel::checkTableMena() {
    // With no open model nothing is checked and the list is left as it is.
    if (!modelActive()) return true;
    // A missing table is created with the 39 seeded currencies, ids 1 to 39, before any other
    // check could look at it.
    if (!m_db.TableExists("mena")) {
        // A table created just now is not reported either, so callers see no difference between a
        // fresh list and a sound one.
        createDatabaseTable(sqlite_tb_mena, false);
        return true;
    }
    // Example: with 39 seeds, a table of 40 rows, one of them added after seeding, is dropped and
    // seeded again, which loses the added row; a table of 38 rows is brought back to 39. A table
    // of 39 rows with edited names or dates passes unchanged, since only the count is compared.
    if (lacksAny(tableColumns("mena"), {"id", "kod", "nazev", "od", "do"}) ||
        tableRows("mena") != rowsForInsertToTable(sqlite_tb_mena))
        recreateTable("mena", sqlite_tb_mena);
    return true;
}

// Downloaded rates come on top of the seed rows, so only a list shorter than
// its seeds is taken for damaged.
bool DbModel::checkTableKurz() {
    // Like the other code lists it returns true on every path, so a re-seed of the rates is never
    // reported.
    if (!modelActive()) return true;
    // A missing table gets every seed rate; the seeds name no id, so the ids come from
    // AUTOINCREMENT.
    if (!m_db.TableExists("kurz")) {
        createDatabaseTable(sqlite_tb_kurz, false);
        return true;
    }
    // Only a shortfall counts. If the seeds number N, a table of N-1 rows is dropped and seeded
    // anew, losing every downloaded rate it held, while a table of N or more rows passes even when
    // some seed rows are gone. kurz names a currency by its kod text, not by a key to mena, so
    // re-seeding either table leaves the other as it is.
    if (lacksAny(tableColumns("kurz"), {"id", "datum", "hodnota", "kod", "jednotny"}) ||
        tableRows("kurz") < rowsForInsertToTable(sqlite_tb_kurz))
        recreateTable("kurz", sqlite_tb_kurz);
    return true;
}

// Returns true on every path; the bank list is judged by its five columns and its exact row count,
// like the currency list.
bool DbModel::checkTableBankovniustav() {
    if (!modelActive()) return true;
    // A missing table gets every seeded bank with aktivni 1; the seeds name no id, so the ids come
    // from AUTOINCREMENT.
    if (!m_db.TableExists("bankovniustav")) {
        createDatabaseTable(sqlite_tb_bankovniustav, false);
        return true;
    }
    // An exact count is required: one bank added or removed gets the whole list dropped and seeded
    // again, so a lasting change to the list has to be made in the seed array. A list of the right
    // length with edited names, codes or BIC values passes unchanged.
    if (lacksAny(tableColumns("bankovniustav"), {"id", "kod", "nazev", "bic", "aktivni"}) ||
        tableRows("bankovniustav") != rowsForInsertToTable(sqlite_tb_bankovniustav))
        recreateTable("bankovniustav", sqlite_tb_bankovniustav);
    return true;
}
