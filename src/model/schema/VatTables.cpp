// VAT code lists: dphsazba (the rates of each calendar year) and dphdruh (the
// VAT kinds that route a document into the VAT return and the control
// statement). Both belong to the program: their seed ids are referred to by
// document lines and documents, and a check puts the seed list back whenever
// the table drifts from it.
#include "model/DbModel.h"

#include "model/kwSavepoint.h"
#include "model/schema/SchemaTables.h"

#include <initializer_list>

// Seed VAT rates, 52 rows. The first row sets id 0 explicitly and leaves rok NULL. Every later row
// omits id, so on a newly created table AUTOINCREMENT numbers them 1, 2, 3 and so on, in the order
// listed. An equality test on rok never matches row 0, because its rok is NULL. Each year has
// exactly one row with zakladni 1 and one or two rows with zakladni 0. Inserting or removing a row
// in the middle would shift the id of every row after it, and documents store those ids, so a new
// year's rows go at the end, where the count change triggers the reseed.
const char* sqlite_tb_dphsazba[] = {
    "CREATE TABLE dphsazba (id INTEGER PRIMARY KEY AUTOINCREMENT, sazba INTEGER, rok INTEGER, "
    "zakladni INTEGER)",
    "INSERT INTO dphsazba (id,sazba,zakladni) VALUES (0,0,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (5,2005,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (19,2005,1)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (5,2006,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (19,2006,1)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (5,2007,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (19,2007,1)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (9,2008,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (19,2008,1)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (9,2009,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (19,2009,1)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (10,2010,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (20,2010,1)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (10,2011,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (20,2011,1)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (14,2012,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (20,2012,1)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (15,2013,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (21,2013,1)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (15,2014,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (21,2014,1)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (10,2015,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (15,2015,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (21,2015,1)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (10,2016,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (15,2016,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (21,2016,1)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (10,2017,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (15,2017,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (21,2017,1)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (10,2018,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (15,2018,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (21,2018,1)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (10,2019,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (15,2019,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (21,2019,1)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (10,2020,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (15,2020,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (21,2020,1)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (10,2021,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (15,2021,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (21,2021,1)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (10,2022,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (15,2022,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (21,2022,1)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (10,2023,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (15,2023,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (21,2023,1)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (12,2024,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (21,2024,1)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (12,2025,0)",
    "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (21,2025,1)",
    nullptr,
};

// Seed VAT kinds. No row sets id, so on a newly created table the ids follow the order of this
// list, and a new row keeps every existing id only when it is appended at the end. zkratka alone
// does not pick one row: two rows are named R24 and split by their od and do periods, and two are
// named R0P and differ in plneni and vydaj. Each INSERT names only the columns it fills, so kpp,
// kh and krp stay NULL where they are left out. krp is set on three rows, and the rows whose
// zkratka ends in -K are the ones with kraceny 1. do is a column name here and is written
// unquoted.
const char* sqlite_tb_dphdruh[] = {
    "CREATE TABLE dphdruh (id INTEGER PRIMARY KEY AUTOINCREMENT, zkratka TEXT, popis TEXT, radky "
    "TEXT, plneni INTEGER, vydaj INTEGER, nabizet INTEGER, kpp TEXT, krp INTEGER, od TEXT, do "
    "TEXT, kraceny INTEGER, kh TEXT)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh,krp) VALUES "
    "('R1,2','Dodání zboží nebo poskytnutí služby s místem plnění v tuzemsku (např. §13, §14, "
    "§8)','1,2',0,0,1,'2011-01-01','2100-01-01',0,'A4,A5',0)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh) VALUES "
    "('R3,4','Pořízení zboží z jiného členského státu (§16; §17 odst.6 písm e); §19 "
    "odst.3)','3,4',0,1,0,'2011-01-01','2100-01-01',0,'A2')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh) VALUES "
    "('R3,4,43,44','Pořízení zboží z jiného členského státu (§16; §17 odst.6 písm e); §19 odst.3) "
    "- v plné výši','3,4,43,44',0,1,0,'2011-01-01','2100-01-01',0,'A2')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh) VALUES "
    "('R3,4,43,44-K','Pořízení zboží z jiného členského státu (§16; §17 odst.6 písm e); §19 "
    "odst.3) - krácený odpočet','3,4,43,44',0,1,0,'2011-01-01','2100-01-01',1,'A2')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh) VALUES "
    "('R5,6','Přijetí služby s místem plnění podle §9 odst.1 od osoby registrované k dani v jiném "
    "členském státě','5,6',0,1,0,'2011-01-01','2100-01-01',0,'A2')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh) VALUES "
    "('R5,6,43,44','Přijetí služby s místem plnění podle §9 odst.1 od osoby registrované k dani v "
    "jiném členském státě - v plné výši','5,6,43,44',0,1,0,'2011-01-01','2100-01-01',0,'A2')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh) VALUES "
    "('R5,6,43,44-K','Přijetí služby s místem plnění podle §9 odst.1 od osoby registrované k dani "
    "v jiném členském státě - krácený odpočet','5,6,43,44',0,1,0,'2011-01-01','2100-01-01',1,'A2')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny) VALUES "
    "('R7,8','Dovoz zboží (§23 odst.3 - 5)','7,8',0,1,0,'2011-01-01','2100-01-01',0)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny) VALUES "
    "('R7,8,42','Dovoz zboží (§23 odst.3 - 5) - v plné "
    "výši','7,8,42',0,1,0,'2011-01-01','2100-01-01',0)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny) VALUES "
    "('R7,8,42-K','Dovoz zboží (§23 odst.3 - 5) - krácený "
    "odpočet','7,8,42',0,1,0,'2011-01-01','2100-01-01',1)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh) VALUES "
    "('R9','Pořízení nového dopravního prostředku (§19 "
    "odst.4)','9',0,1,0,'2011-01-01','2100-01-01',0,'A2')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh) VALUES "
    "('R9,43,44','Pořízení nového dopravního prostředku (§19 odst.4) - v plné "
    "výši','9,43,44',0,1,0,'2011-01-01','2100-01-01',0,'A2')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh) VALUES "
    "('R9,43,44-K','Pořízení nového dopravního prostředku (§19 odst.4) - krácený "
    "odpočet','9,43,44',0,1,0,'2011-01-01','2100-01-01',1,'A2')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11-1','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb "
    "- Zlato','10,11',0,1,0,'2011-01-01','2100-01-01',0,'1','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-1','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Zlato - v plné výši','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',0,'1','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-1-K','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Zlato - krácený odpočet','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',1,'1','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11-3','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb "
    "- Dodání nemovité věci','10,11',0,1,0,'2011-01-01','2100-01-01',0,'3','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-3','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Dodání nemovité věci - v plné "
    "výši','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',0,'3','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-3-K','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Dodání nemovité věci - krácený "
    "odpočet','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',1,'3','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11-4','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb "
    "- Stavební a montážní práce','10,11',0,1,0,'2011-01-01','2100-01-01',0,'4','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-4','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Stavební a montážní práce - v plné "
    "výši','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',0,'4','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-4-K','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Stavební a montážní práce - krácený "
    "odpočet','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',1,'4','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11-5','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb "
    "- Zboží uvedené v příloze č.5','10,11',0,1,0,'2011-01-01','2100-01-01',0,'5','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-5','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Zboží uvedené v příloze č.5 - v plné "
    "výši','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',0,'5','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-5-K','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Zboží uvedené v příloze č.5 - krácený "
    "odpočet','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',1,'5','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11-11','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb "
    "- Povolenky na emise skleníkových plynů','10,11',0,1,0,'2011-01-01','2100-01-01',0,'11','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-11','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Povolenky na emise skleníkových plynů - v plné "
    "výši','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',0,'11','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-11-K','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo "
    "příjemce služeb - Povolenky na emise skleníkových plynů - krácený "
    "odpočet','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',1,'11','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11-12','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb "
    "- Obiloviny a technické plodiny','10,11',0,1,0,'2011-01-01','2100-01-01',0,'12','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-12','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Obiloviny a technické plodiny - v plné "
    "výši','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',0,'12','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-12-K','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo "
    "příjemce služeb - Obiloviny a technické plodiny - krácený "
    "odpočet','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',1,'12','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11-13','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb "
    "- Kovy','10,11',0,1,0,'2011-01-01','2100-01-01',0,'13','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-13','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Kovy - v plné výši','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',0,'13','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-13-K','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo "
    "příjemce služeb - Kovy - krácený "
    "odpočet','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',1,'13','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11-14','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb "
    "- Mobilní telefony','10,11',0,1,0,'2011-01-01','2100-01-01',0,'14','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-14','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Mobilní telefony - v plné "
    "výši','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',0,'14','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-14-K','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo "
    "příjemce služeb - Mobilní telefony - krácený "
    "odpočet','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',1,'14','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11-15','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb "
    "- Integrované obvody','10,11',0,1,0,'2011-01-01','2100-01-01',0,'15','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-15','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Integrované obvody - v plné "
    "výši','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',0,'15','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-15-K','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo "
    "příjemce služeb - Integrované obvody - krácený "
    "odpočet','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',1,'15','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11-16','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb "
    "- Přenosná zařízení pro automatizované zpracování "
    "dat','10,11',0,1,0,'2011-01-01','2100-01-01',0,'16','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-16','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Přenosná zařízení pro automatizované zpracování dat - v plné "
    "výši','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',0,'16','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-16-K','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo "
    "příjemce služeb - Přenosná zařízení pro automatizované zpracování dat - krácený "
    "odpočet','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',1,'16','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11-17','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb "
    "- Videoherní konzole','10,11',0,1,0,'2011-01-01','2100-01-01',0,'17','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-17','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Videoherní konzole - v plné "
    "výši','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',0,'17','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-17-K','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo "
    "příjemce služeb - Videoherní konzole - krácený "
    "odpočet','10,11,43,44',0,1,0,'2011-01-01','2100-01-01',1,'17','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh) VALUES "
    "('R12,13','Ostatní zdanitelná plnění, u kterých je povinen přiznat daň plátce při jejich "
    "přijetí (§108)','12,13',0,1,0,'2011-01-01','2100-01-01',0,'A2')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh) VALUES "
    "('R12,13,43,44','Ostatní zdanitelná plnění, u kterých je povinen přiznat daň plátce při "
    "jejich přijetí (§108) - v plné výši','12,13,43,44',0,1,0,'2011-01-01','2100-01-01',0,'A2')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh) VALUES "
    "('R12,13,43,44-K','Ostatní zdanitelná plnění, u kterých je povinen přiznat daň plátce při "
    "jejich přijetí (§108) - krácený "
    "odpočet','12,13,43,44',0,1,0,'2011-01-01','2100-01-01',1,'A2')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny) VALUES "
    "('R20','Dodání zboží do jiného členského státu (§64)','20',0,0,0,'2011-01-01','2100-01-01',0)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny) VALUES "
    "('R21','Poskytnutí služeb s místem plnění v jiném členském státě vymezených v §102 odst.1 "
    "písm.d) a odst.2','21',0,0,0,'2011-01-01','2100-01-01',0)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny) VALUES "
    "('R22','Vývoz zboží (§66)','22',0,0,0,'2011-01-01','2100-01-01',0)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny) VALUES "
    "('R23','Dodání nového dopravního prostředku osobě neregistrované k dani v jiném členském "
    "státě (§19 odst.4)','23',0,0,0,'2011-01-01','2100-01-01',0)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny) VALUES "
    "('R24','Zasílání zboží do jiného členského státu "
    "(§8)','24',0,0,0,'2011-01-01','2021-09-30',0)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny) VALUES "
    "('R24','Vybraná plnění (§ 110b odst. 2)','24',0,0,0,'2021-10-01','2100-01-01',0)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R25-1','Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel služeb "
    "- Zlato','25',0,0,0,'2011-01-01','2100-01-01',0,'1','A1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R25-3','Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel služeb "
    "- Dodání nemovité věci','25',0,0,0,'2011-01-01','2100-01-01',0,'3','A1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R25-4','Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel služeb "
    "- Stavební a montážní práce','25',0,0,0,'2011-01-01','2100-01-01',0,'4','A1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R25-5','Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel služeb "
    "- Zboží uvedené v příloze č.5','25',0,0,0,'2011-01-01','2100-01-01',0,'5','A1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R25-11','Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel "
    "služeb - Povolenky na emise skleníkových "
    "plynů','25',0,0,0,'2011-01-01','2100-01-01',0,'11','A1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R25-12','Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel "
    "služeb - Obiloviny a technické plodiny','25',0,0,0,'2011-01-01','2100-01-01',0,'12','A1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R25-13','Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel "
    "služeb - Kovy','25',0,0,0,'2011-01-01','2100-01-01',0,'13','A1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R25-14','Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel "
    "služeb - Mobilní telefony','25',0,0,0,'2011-01-01','2100-01-01',0,'14','A1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R25-15','Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel "
    "služeb - Integrované obvody','25',0,0,0,'2011-01-01','2100-01-01',0,'15','A1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R25-16','Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel "
    "služeb - Přenosná zařízení pro automatizované zpracování "
    "dat','25',0,0,0,'2011-01-01','2100-01-01',0,'16','A1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R25-17','Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel "
    "služeb - Videoherní konzole','25',0,0,0,'2011-01-01','2100-01-01',0,'17','A1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny) VALUES "
    "('R26','Ostatní uskutečněná plnění s nárokem na odpočet daně (např. §24a, §67, §68, §69, §70, "
    "§89, §90, §92)','26',0,0,0,'2011-01-01','2100-01-01',0)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh) VALUES "
    "('R26-Z','Ostatní uskutečněná plnění s nárokem na odpočet daně (např. §24a, §67, §68, §69, "
    "§70, §89, §90, §92) - Invetiční zlato','26',0,0,0,'2011-01-01','2100-01-01',0,'A3')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny) VALUES "
    "('R30','Zjednodušený postup při dodání zboží formou třístranného obchodu (§17) prostřední "
    "osobou - Pořízení zboží','30',1,1,0,'2011-01-01','2100-01-01',0)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny) VALUES "
    "('R31','Zjednodušený postup při dodání zboží formou třístranného obchodu (§17) prostřední "
    "osobou - Dodání zboží','31',0,0,0,'2011-01-01','2100-01-01',0)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny) VALUES "
    "('R32','Dovoz zboží osvobozený podle §71g','32',1,1,0,'2011-01-01','2100-01-01',0)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny) VALUES "
    "('R33','Oprava výše daně u pohledávek za dlužníky v insolvenčním řízení (§44) - "
    "Věřitel','33',0,0,0,'2011-01-01','2100-01-01',0)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny) VALUES "
    "('R34','Oprava výše daně u pohledávek za dlužníky v insolvenčním řízení (§44) - "
    "Dlužník','34',1,1,0,'2011-01-01','2100-01-01',0)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh) VALUES "
    "('R40,41','Z přijatých zdanitelných plnění od "
    "plátců','40,41',1,1,1,'2011-01-01','2100-01-01',0,'B2,B3')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh) VALUES "
    "('R40,41-K','Z přijatých zdanitelných plnění od plátců - krácený "
    "odpočet','40,41',1,1,1,'2011-01-01','2100-01-01',1,'B2,B3')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh) VALUES "
    "('R40,41,47','Hodnota pořízeného majetku (§4 odst.3  "
    "písm.d,e)','40,41,47',1,1,0,'2011-01-01','2100-01-01',0,'B2,B3')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh) VALUES "
    "('R40,41,47-K','Hodnota pořízeného majetku (§4 odst.3  písm.d,e) - krácený "
    "odpočet','40,41,47',1,1,0,'2011-01-01','2100-01-01',1,'B2,B3')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny) VALUES "
    "('R50','Plnění osvobozená od daně bez nároku na odpočet "
    "daně','50',0,0,0,'2011-01-01','2100-01-01',0)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny) VALUES "
    "('R61','Vrácení daně (§84)','61',1,1,0,'2011-01-01','2100-01-01',0)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny) VALUES "
    "('R0P','Bez vlivu na DPH - na vstupu','0',1,1,1,'2011-01-01','2100-01-01',0)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny) VALUES "
    "('R0P','Bez vlivu na DPH - na výstupu','0',0,0,1,'2011-01-01','2100-01-01',0)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11-18','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb "
    "- Dodání certifikátů elektřiny','10,11',0,1,0,'2016-02-01','2100-01-01',0,'18','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-18','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Dodání certifikátů elektřiny - v plné "
    "výši','10,11,43,44',0,1,0,'2016-02-01','2100-01-01',0,'18','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-18-K','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo "
    "příjemce služeb - Dodání certifikátů elektřiny - krácený "
    "odpočet','10,11,43,44',0,1,0,'2016-02-01','2100-01-01',1,'18','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11-19','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb "
    "- Dodání elektřiny soustavami nebo sítěmi "
    "obchodníkovi','10,11',0,1,0,'2016-02-01','2100-01-01',0,'19','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-19','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Dodání elektřiny soustavami nebo sítěmi obchodníkovi - v plné "
    "výši','10,11,43,44',0,1,0,'2016-02-01','2100-01-01',0,'19','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-19-K','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo "
    "příjemce služeb - Dodání elektřiny soustavami nebo sítěmi obchodníkovi - krácený "
    "odpočet','10,11,43,44',0,1,0,'2016-02-01','2100-01-01',1,'19','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11-20','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb "
    "- Dodání plynu soustavami nebo sítěmi "
    "obchodníkovi','10,11',0,1,0,'2016-02-01','2100-01-01',0,'20','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-20','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Dodání plynu soustavami nebo sítěmi obchodníkovi - v plné "
    "výši','10,11,43,44',0,1,0,'2016-02-01','2100-01-01',0,'20','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-20-K','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo "
    "příjemce služeb - Dodání plynu soustavami nebo sítěmi obchodníkovi - krácený "
    "odpočet','10,11,43,44',0,1,0,'2016-02-01','2100-01-01',1,'20','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R25-18','Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel "
    "služeb - Dodání certifikátů elektřiny','25',0,0,0,'2016-02-01','2100-01-01',0,'18','A1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R25-19','Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel "
    "služeb - Dodání elektřiny soustavami nebo sítěmi "
    "obchodníkovi','25',0,0,0,'2016-02-01','2100-01-01',0,'19','A1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R25-20','Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel "
    "služeb - Dodání plynu soustavami nebo sítěmi "
    "obchodníkovi','25',0,0,0,'2016-02-01','2100-01-01',0,'20','A1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh,krp) VALUES "
    "('R1,2-C','Dodání zboží nebo poskytnutí služby s místem plnění v tuzemsku (např. §13, §14, "
    "§8) - Zvláštní režim pro cestovní službu','1,2',0,0,0,'2016-01-01','2100-01-01',0,'A4,A5',1)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh,krp) VALUES "
    "('R1,2-P','Dodání zboží nebo poskytnutí služby s místem plnění v tuzemsku (např. §13, §14, "
    "§8) - Zvláštní režim pro použité zboží','1,2',0,0,0,'2016-01-01','2100-01-01',0,'A4,A5',2)",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11-21','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb "
    "- Poskytnutí vymezených služeb elektronických "
    "komunikací','10,11',0,1,0,'2016-10-01','2100-01-01',0,'21','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-21','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Poskytnutí vymezených služeb elektronických komunikací - v plné "
    "výši','10,11,43,44',0,1,0,'2016-10-01','2100-01-01',0,'21','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-21-K','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo "
    "příjemce služeb - Poskytnutí vymezených služeb elektronických komunikací - krácený "
    "odpočet','10,11,43,44',0,1,0,'2016-10-01','2100-01-01',1,'21','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R25-21','Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel "
    "služeb - Poskytnutí vymezených služeb elektronických "
    "komunikací','25',0,0,0,'2016-10-01','2100-01-01',0,'21','A1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11-1a','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb "
    "- Zlato – zprostředkování dodání investičního "
    "zlata','10,11',0,1,0,'2017-07-01','2100-01-01',0,'1a','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-1a','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Zlato – zprostředkování dodání investičního zlata - v plné "
    "výši','10,11,43,44',0,1,0,'2017-07-01','2100-01-01',0,'1a','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-1a-K','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo "
    "příjemce služeb - Zlato – zprostředkování dodání investičního zlata - krácený "
    "odpočet','10,11,43,44',0,1,0,'2017-07-01','2100-01-01',1,'1a','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R25-1a','Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel "
    "služeb - Zlato – zprostředkování dodání investičního "
    "zlata','25',0,0,0,'2017-07-01','2100-01-01',0,'1a','A1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11-3a','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb "
    "- Dodání nemovité věci v nuceném "
    "prodeji','10,11',0,1,0,'2017-07-01','2100-01-01',0,'3a','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-3a','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Dodání nemovité věci v nuceném prodeji - v plné "
    "výši','10,11,43,44',0,1,0,'2017-07-01','2100-01-01',0,'3a','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-3a-K','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo "
    "příjemce služeb - Dodání nemovité věci v nuceném prodeji - krácený "
    "odpočet','10,11,43,44',0,1,0,'2017-07-01','2100-01-01',1,'3a','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R25-3a','Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel "
    "služeb - Dodání nemovité věci v nuceném "
    "prodeji','25',0,0,0,'2017-07-01','2100-01-01',0,'3a','A1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11-4a','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb "
    "- Stavební a montážní práce – poskytnutí "
    "pracovníků','10,11',0,1,0,'2017-07-01','2100-01-01',0,'4a','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-4a','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Stavební a montážní práce – poskytnutí pracovníků - v plné "
    "výši','10,11,43,44',0,1,0,'2017-07-01','2100-01-01',0,'4a','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-4a-K','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo "
    "příjemce služeb - Stavební a montážní práce – poskytnutí pracovníků - krácený "
    "odpočet','10,11,43,44',0,1,0,'2017-07-01','2100-01-01',1,'4a','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R25-4a','Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel "
    "služeb - Stavební a montážní práce – poskytnutí "
    "pracovníků','25',0,0,0,'2017-07-01','2100-01-01',0,'4a','A1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11-6','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb "
    "- Dodání zboží poskytnutého původně jako "
    "záruka','10,11',0,1,0,'2017-07-01','2100-01-01',0,'6','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-6','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Dodání zboží poskytnutého původně jako záruka - v plné "
    "výši','10,11,43,44',0,1,0,'2017-07-01','2100-01-01',0,'6','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-6-K','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Dodání zboží poskytnutého původně jako "
    "záruka','10,11,43,44',0,1,0,'2017-07-01','2100-01-01',1,'6','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R25-6','Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel služeb "
    "- Dodání zboží poskytnutého původně jako "
    "záruka','25',0,0,0,'2017-07-01','2100-01-01',0,'6','A1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11-7','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb "
    "- Dodání zboží po postoupení výhrady "
    "vlastnictví','10,11',0,1,0,'2017-07-01','2100-01-01',0,'7','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-7','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Dodání zboží po postoupení výhrady "
    "vlastnictví','10,11,43,44',0,1,0,'2017-07-01','2100-01-01',0,'7','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R10,11,43,44-7-K','Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
    "služeb - Dodání zboží po postoupení výhrady "
    "vlastnictví','10,11,43,44',0,1,0,'2017-07-01','2100-01-01',1,'7','B1')",
    "INSERT INTO dphdruh (zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kpp,kh) VALUES "
    "('R25-7','Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel služeb "
    "- Dodání zboží po postoupení výhrady "
    "vlastnictví','25',0,0,0,'2017-07-01','2100-01-01',0,'7','A1')",
    nullptr,
};

// A code list is never migrated: a missing table, a missing column or any
// other row count than the seed count puts the seed list back, with the seed
// ids. The checks run before foreign keys come on, so the rows that refer to
// those ids are not touched, and a toggled nabizet flag survives as long as
// the count holds. The reseed is one savepoint: should a statement fail, the
// old list stays (and is tried again at the next open) instead of a half-filled
// or missing one; it also commits the seed rows at once instead of one by one.
bool DbModel::checkTableDphsazba() {
    // With an inactive model there is nothing to check, and true is returned, as from every other
    // path of this function.
    if (!modelActive()) return true;
    // The seed count comes from the seed array rather than a literal, 52 at present, so appending
    // rows moves the target with them.
    const int seeds = rowsForInsertToTable(sqlite_tb_dphsazba);
    // Read once and reused both for the fast path and to choose between recreating and creating
    // the table.
    const bool exists = m_db.TableExists("dphsazba");
    // Fast path: every required column is present and the row count equals the seed count, so no
    // savepoint is opened. Values are not compared, so a rate edited in place passes as long as
    // the count holds. A table of 51 rows, one removed by hand, fails here and is reseeded.
    if (exists && !lacksAny(tableColumns("dphsazba"), {"id", "sazba", "rok", "zakladni"}) &&
        tableRows("dphsazba") == seeds)
        return true;
    // Opened before the old table is touched, so dropping the old list and every seed INSERT form
    // one unit. That unit becomes permanent only through reseed.commit().
    kwSavepoint reseed(m_db);
    if (exists)
        recreateTable("dphsazba", sqlite_tb_dphsazba);
    else
        createDatabaseTable(sqlite_tb_dphsazba, false);
    // The count is checked again after the reseed. With all 52 rows present the savepoint commits.
    // With 51, because one INSERT failed, reseed ends uncommitted.
    if (tableRows("dphsazba") == seeds) reseed.commit();
    // True on every path, so callers cannot tell a reseed, or an abandoned one, from a list that
    // was already in order.
    return true;
}

// Same flow as checkTableDphsazba, applied to the VAT kinds. Any of the 13 CREATE columns that is
// missing (kh or krp, for example) reseeds the whole list instead of adding the column.
bool DbModel::checkTableDphdruh() {
    if (!modelActive()) return true;
    // The target count is derived from sqlite_tb_dphdruh, so appending a kind changes it and an
    // existing table fails the fast path at the next check.
    const int seeds = rowsForInsertToTable(sqlite_tb_dphdruh);
    // Read once, both for the fast path and to choose between recreateTable and
    // createDatabaseTable.
    const bool exists = m_db.TableExists("dphdruh");
    // The required names repeat the CREATE statement's 13 columns. A column added to the CREATE
    // has to be added here as well. Otherwise an old table lacking it would pass the fast path
    // whenever its row count matches, because adding a column alone leaves the count unchanged.
    if (exists &&
        !lacksAny(tableColumns("dphdruh"),
                  {"id", "zkratka", "popis", "radky", "plneni", "vydaj", "nabizet", "kpp", "krp",
                   "od", "do", "kraceny", "kh"}) &&
        tableRows("dphdruh") == seeds)
        return true;
    // Opened before the old table is touched, so removing the old kinds and every seed INSERT
    // stand or fall together.
    kwSavepoint reseed(m_db);
    if (exists)
        recreateTable("dphdruh", sqlite_tb_dphdruh);
    else
        createDatabaseTable(sqlite_tb_dphdruh, false);
    // The commit depends only on the row count after the reseed. A failed INSERT leaves the count
    // short, so the savepoint is not committed and the earlier kinds remain for the documents that
    // point at them.
    if (tableRows("dphdruh") == seeds) reseed.commit();
    // True on every path, as in checkTableDphsazba, so a reseed of the kinds is never reported to
    // the caller.
    return true;
}
