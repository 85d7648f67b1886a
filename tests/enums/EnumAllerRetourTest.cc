// Round trips over every value of the enumerations, and the stop one past each end.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "enums/EnumSousTypeCalcul.h"
#include "enums/EnumTypeQuelconque.h"
#include "enums/EnumTypeCalcul.h"
#include "enums/Enum_boolddl.h"
#include "enums/Enum_ddl.h"
#include "enums/Enum_evolution_temporelle.h"

namespace {

// One enumeration seen through ints.
struct Enumeration
{
  const char* nom;
  // Both bounds are inclusive. The tests also use premier - 1 and dernier + 1 as values that must
  // be refused.
  int premier, dernier;
  std::function<std::string(int)> vers_nom;        // value to keyword
  std::function<int(const std::string&)> vers_val; // keyword to value
  std::function<void(std::ostream&, int)> ecrit;   // output operator
  std::function<int(std::istream&)> lit;           // input operator
  const char* message_valeur;                      // start of the value-to-keyword stop
  const char* message_nom;                         // start of the keyword-to-value stop
  // Zero means no padding. Enum_ddl is the one entry of the table that sets it.
  int largeur = 0;                                 // field width of the output operator
};

// Wraps the functions and stream operators of E behind int and string signatures, so that
// enumerations of different types fit in one vector and go through the same loops. The callers
// name E explicitly, which fixes the exact function type expected for each conversion.
template <class E>
Enumeration Decrit(const char* nom, int premier, int dernier, std::string (*vers_nom)(E),
                   E (*vers_val)(const std::string&), const char* message_valeur,
                   const char* message_nom)
{
  Enumeration e;
  e.nom = nom;
  e.premier = premier;
  e.dernier = dernier;
  // The function pointer is captured by value, because the lambda is used after Decrit has
  // returned.
  e.vers_nom = [vers_nom](int v) { return vers_nom(static_cast<E>(v)); };
  e.vers_val = [vers_val](const std::string& s) { return static_cast<int>(vers_val(s)); };
  e.ecrit = [](std::ostream& o, int v) { const E a = static_cast<E>(v); o << a; };
  e.lit = [](std::istream& i) { E a{}; i >> a; return static_cast<int>(a); };
  e.message_valeur = message_valeur;
  e.message_nom = message_nom;
  return e;
}

// Builds the table the three tests below run through. When an enumeration gains a value, its upper
// bound here has to follow; otherwise the stop expected one past the end would fall on a valid
// value. Enum_boolddl starts at 0, the others at 1.
std::vector<Enumeration> Enumerations()
{
  std::vector<Enumeration> t;
  t.push_back(Decrit<Enum_boolddl>("Enum_boolddl", 0, 15, Nom_boolddl, Id_nom_boolddl,
                                   "\nErreur : valeur incorrecte du type Enum_boolddl !\n"
                                   "NOM_DDL(Enum_boolddl ) \n",
                                   "\nErreur : nom  ** "));
  t.push_back(Decrit<EnumTypeCalcul>("EnumTypeCalcul", 1, 18, Nom_TypeCalcul, Id_nom_TypeCalcul,
                                     "\nErreur : valeur incorrecte du type EnumTypeCalcul !\n"
                                     "string Nom_TypeCalcul (EnumTypeCalcul id_TypeCalcul)",
                                     "\nErreur : nom de type de calcul inconnu !\n"));
  t.push_back(Decrit<EnumSousTypeCalcul>(
      "EnumSousTypeCalcul", 1, 32, Nom_SousTypeCalcul, Id_nom_SousTypeCalcul,
      "\nErreur : valeur incorrecte du type EnumSousTypeCalcul !\n"
      "string Nom_SousTypeCalcul (EnumSousTypeCalcul id_SousTypeCalcul)",
      "\nErreur : nom de sous type de calcul inconnu !\n"));
  t.push_back(Decrit<Enum_evolution_temporelle>(
      "Enum_evolution_temporelle", 1, 4, Nom_evolution_temporelle, Id_nom_evolution_temporelle,
      "\nErreur : valeur incorrecte du type Enum_evolution_temporelle !\n"
      "string Nom_evolution_temporelle (const Enum_evolution_temporelle id_evolution_temporelle)",
      "\nErreur : nom de type d'evolution temporelle inconnu !\n"));
  t.push_back(Decrit<Enum_ddl>("Enum_ddl", 1, 57, Nom_ddl, Id_nom_ddl,
                               "\nErreur : valeur incorrecte du type Enum_ddl !\n"
                               "NOM_DDL(Enum_ddl ) \n",
                               "\nErreur : nom du degre de liberte inconnu ! ("));
  // back() is the Enum_ddl entry just added, so this line has to stay directly after that
  // push_back.
  t.back().largeur = 13;
  t.push_back(Decrit<EnumTypeQuelconque>(
      "EnumTypeQuelconque", 1, 224, NomTypeQuelconque, Id_nomTypeQuelconque,
      "\nErreur : valeur incorrecte du type EnumTypeQuelconque: id_TypeQuelconque=",
      "\nErreur : nom du type de grandeur  '"));
  return t;
}

TEST(EnumAllerRetour, NameToValueToNameAndStreamForEveryValue)
{
  for (const Enumeration& e : Enumerations())
  {
    std::ostringstream tout;
    for (int v = e.premier; v <= e.dernier; ++v)
    {
      const std::string nom = e.vers_nom(v);
      EXPECT_FALSE(nom.empty()) << e.nom << " " << v;
      // The input operator reads one blank-delimited word, so a keyword with a blank inside could
      // not be read back.
      EXPECT_EQ(nom.find_first_of(" \t\n"), std::string::npos) << e.nom << " " << v;
      EXPECT_EQ(e.vers_val(nom), v) << e.nom << " " << nom;
      std::ostringstream o;
      e.ecrit(o, v);
      // The expected text is right aligned: X1 in a width of 13 gets 11 blanks in front. The size
      // is compared before subtracting because the difference is unsigned and would wrap to a huge
      // count for a keyword longer than the width, which is the case for all entries of width 0.
      const std::string cadre =
          std::string(nom.size() < size_t(e.largeur) ? e.largeur - nom.size() : 0, ' ') + nom;
      EXPECT_EQ(o.str(), cadre + " ") << e.nom;
      std::istringstream i(o.str());
      EXPECT_EQ(e.lit(i), v) << e.nom << " " << nom;
      // The trailing space written after each keyword is what keeps neighbours apart in this
      // common stream.
      e.ecrit(tout, v);
    }
    // every value written one after the other on one line reads back in order
    std::istringstream i(tout.str());
    for (int v = e.premier; v <= e.dernier; ++v)
      EXPECT_EQ(e.lit(i), v) << e.nom;
  }
}

TEST(EnumAllerRetour, OnePastEachEndStopsTheRun)
{
  for (const Enumeration& e : Enumerations())
  {
    SCOPED_TRACE(e.nom);
    // For Enum_ddl the two refused values are 0 and 58; for Enum_boolddl they are -1 and 16.
    KV_EXPECT_STOP(e.vers_nom(e.premier - 1), e.message_valeur);
    KV_EXPECT_STOP(e.vers_nom(e.dernier + 1), e.message_valeur);
    std::ostringstream o;
    // The output operator must give the same message as the value-to-keyword conversion.
    KV_EXPECT_STOP(e.ecrit(o, e.dernier + 1), e.message_valeur);
  }
}

TEST(EnumAllerRetour, UnknownWordsStopTheRunAndKeywordsAreCaseSensitive)
{
  // Checks that an overlong word ends in the ordinary unknown-name stop.
  const std::string long_mot(300, 'x');
  for (const Enumeration& e : Enumerations())
  {
    SCOPED_TRACE(e.nom);
    // Swaps the case of each letter and keeps digits and underscores, so X1 would become x1. The
    // check needs a first keyword whose swapped form is not itself an accepted name, which matters
    // for EnumTypeCalcul since it knows several names per value.
    std::string autre_casse = e.vers_nom(e.premier);
    for (char& c : autre_casse)
      c = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    KV_EXPECT_STOP(e.vers_val(autre_casse), e.message_nom);
    // The conversion does not trim its argument, so a leading blank makes the name unknown. The
    // stream operator does skip leading blanks, as the padded Enum_ddl output shows.
    KV_EXPECT_STOP(e.vers_val(" " + e.vers_nom(e.premier)), e.message_nom);
    KV_EXPECT_STOP(e.vers_val(long_mot), e.message_nom);
    // With blanks alone there is no word to extract, and reading must stop as for an unknown name
    // instead of returning a value.
    std::istringstream vide("   ");
    KV_EXPECT_STOP(e.lit(vide), e.message_nom);
  }
}

}  // namespace
