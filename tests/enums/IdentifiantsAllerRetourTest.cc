// Every value of every enumeration of the laws, global quantities, linear algebra,
// stabilisation, piloting, elements, quantity kinds, curves, kinematics, loads and small
// identifiers converts to its keyword and back, directly and through the streams; one
// past each end and an unknown word stop the run.

#include <cctype>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "enums/EnuTypeCL.h"
#include "enums/EnuTypeQuelParticulier.h"
#include "enums/EnumCourbe1D.h"
#include "enums/EnumElemTypeProblem.h"
#include "enums/EnumFonction_nD.h"
#include "enums/EnumLangue.h"
#include "enums/EnumTypeGrandeur.h"
#include "enums/EnumTypePilotage.h"
#include "enums/EnumTypeViteRotat.h"
#include "enums/Enum_Critere_Loi.h"
#include "enums/Enum_GrandeurGlobale.h"
#include "enums/Enum_IO_XML.h"
#include "enums/Enum_PiPoCo.h"
#include "enums/Enum_StabHourglass.h"
#include "enums/Enum_StabMembraneBiel.h"
#include "enums/Enum_TypeVitDef.h"
#include "enums/Enum_calcul_masse.h"
#include "enums/Enum_categorie_loi_comp.h"
#include "enums/Enum_chargement.h"
#include "enums/Enum_comp.h"
#include "enums/Enum_comp_3D_CP_DP_1D.h"
#include "enums/Enum_contrainte_mathematique.h"
#include "enums/Enum_crista.h"
#include "enums/Enum_dure.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_interpol.h"
#include "enums/Enum_liaison_noeud.h"
#include "enums/Enum_mat.h"
#include "enums/Enum_matrice.h"
#include "enums/Enum_preconditionnement.h"
#include "enums/Enum_proj_aniso.h"
#include "enums/Enum_type_deformation.h"
#include "enums/Enum_type_geom.h"
#include "enums/Enum_type_gradient.h"
#include "enums/Enum_type_resolution_matri.h"
#include "enums/Enum_type_stocke_deformation.h"
#include "enums/Enum_variable_metrique.h"
#include "enums/Enum_variable_metsfe.h"

namespace {

// One enumeration seen through ints.
struct CasEnum
{
  const char* nom;                                  // the enumeration
  // Both ends are included and the values between them must follow each other without a gap,
  // because the tests loop over the whole range. At least two values are needed, since one test
  // uses the keyword of premier + 1.
  int premier, dernier;                             // first and last values
  // The functions work on int so that one test body serves enumerations of different types, and so
  // that values outside the enumeration can be passed too.
  std::function<std::string(int)> nom_de;           // value-to-keyword function
  std::function<int(const std::string&)> id_de;     // keyword-to-value function
  // A row sets this to nullptr when the enumeration has no output operator. The tests check it
  // before use, because calling an empty std::function throws.
  std::function<void(std::ostream&, int)> ecrit;    // output operator (empty: none)
  std::function<int(std::istream&)> lit;            // input operator (empty: none)
  std::function<bool(const std::string&)> existe;   // existence test (empty: none)
  // Also expected from the output operator, which must refuse a bad value with the same message as
  // the value-to-keyword function.
  const char* msg_valeur;                           // message of a value outside the enumeration
  // Expected from both the direct conversion and the input operator, unless lecture_arrete is
  // false.
  const char* msg_mot;                              // message of a word that is not a keyword
  // The default lies far below any range in the table, so it never equals a tested value and means
  // that no keyword has a leading blank. The rows for Enum_type_deformation and Enum_type_gradient
  // set it to 1.
  int avec_blanc = -1000;                           // value whose keyword has a leading blank
  // Only the EnumTypePilotage row sets this to false. As it is the last field, that row has to
  // write out the default of avec_blanc before it.
  bool lecture_arrete = true;                       // an unknown word read stops the run (else: the
                                                    // reader's exception, checked on its own)
};

// GoogleTest uses this operator to print the parameter of a test, which then shows the name of the
// enumeration instead of the bytes of the structure.
std::ostream& operator<<(std::ostream& os, const CasEnum& c) { return os << c.nom; }

// The result is wrapped in std::string because some functions return a C string, as NomTypeCL
// does. The cast accepts any int, which the tests of values past the ends depend on.
#define KV_NOM(NOM, E) [](int v) { return std::string(NOM(static_cast<E>(v))); }
// EXPR is pasted into the lambda and must use its parameter under the name m. This lets each row
// choose between m and m.c_str() according to what the function takes.
#define KV_ID(EXPR) [](const std::string& m) { return static_cast<int>(EXPR); }
// Same convention as KV_ID: the expression given in the row refers to the word as m.
#define KV_EXISTE(EXPR) [](const std::string& m) { return static_cast<bool>(EXPR); }
#define KV_ECRIT(E) [](std::ostream& o, int v) { o << static_cast<E>(v); }
// a starts at 0, so a reader that stored nothing would return 0 and be caught for every value
// other than 0.
#define KV_LIT(E) [](std::istream& i) { E a{}; i >> a; return static_cast<int>(a); }
// Expands to two initialisers separated by a comma, which fill ecrit and lit in that order. A row
// without stream operators writes nullptr twice in its place, as EnumType2Niveau does.
#define KV_FLUX(E) KV_ECRIT(E), KV_LIT(E)

// One row per enumeration, with the fields given by position in the order of CasEnum. Fields left
// out at the end take their defaults. A new enumeration is covered by the four tests below as soon
// as its row is added, and a new value only needs dernier raised, plus premier if the numbering
// starts elsewhere.
const CasEnum kCas[] = {
    {"Enum_comp", 1, 69, KV_NOM(Nom_comp, Enum_comp), KV_ID(Id_nom_comp(m)), KV_FLUX(Enum_comp), nullptr,
     "\nErreur : valeur incorrecte du type Enum_comp !: ", "\nErreur : nom de loi de comportement inconnu !: "},
    {"Enum_comp_3D_CP_DP_1D", 1, 5, KV_NOM(Nom_comp_3D_CP_DP_1D, Enum_comp_3D_CP_DP_1D),
     KV_ID(Id_nom_comp_3D_CP_DP_1D(m)), KV_FLUX(Enum_comp_3D_CP_DP_1D), nullptr,
     "\nErreur : valeur incorrecte du type Enum_comp_3D_CP_DP_1D !: ",
     "\nErreur : nom de l'enumere Enum_comp_3D_CP_DP_1D inconnu !: "},
    {"Enum_categorie_loi_comp", 1, 5, KV_NOM(Nom_categorie_loi_comp, Enum_categorie_loi_comp),
     KV_ID(Id_nom_categorie_loi_comp(m.c_str())), KV_FLUX(Enum_categorie_loi_comp), nullptr,
     "\nErreur : valeur incorrecte du type Enum_categorie_loi_comp !: ",
     "Id_nom_categorie_loi_comp(char* ) \n"},
    {"Enum_Critere_Loi", 0, 4, KV_NOM(Nom_Critere_Loi, Enum_Critere_Loi), KV_ID(Id_Nom_Critere_Loi(m)),
     KV_FLUX(Enum_Critere_Loi), KV_EXISTE(Type_Enum_Critere_Loi_existe(m)),
     "\nErreur : valeur incorrecte du type Enum_Critere_Loi !\n", " type de critere de loi inconnue !\n"},
    {"Enum_crista", 1, 3, KV_NOM(Nom_Enum_crista, Enum_crista), KV_ID(Id_nom_Enum_crista(m.c_str())),
     KV_FLUX(Enum_crista), nullptr, "\nErreur : valeur incorrecte du type Enum_crista !\n",
     "\nErreur : nom de Enum_crista inconnu !\n"},
    {"Enum_GrandeurGlobale", 0, 37, KV_NOM(Nom_GrandeurGlobale, Enum_GrandeurGlobale),
     KV_ID(Id_nom_GrandeurGlobale(m)), KV_FLUX(Enum_GrandeurGlobale), KV_EXISTE(EstUneGrandeurGlobale(m)),
     "\nErreur : valeur incorrecte du type Enum_GrandeurGlobale !\n",
     "\nErreur : nom de grandeur globale inconnu !\n"},
    {"Enum_matrice", 1, 17, KV_NOM(Nom_matrice, Enum_matrice), KV_ID(Id_nom_matrice(m)),
     KV_FLUX(Enum_matrice), KV_EXISTE(Existe_Enum_matrice(m)),
     "\nErreur : valeur incorrecte du type Enum_matrice !\n", "\nErreur : nom de matrice inconnu !\n"},
    // GAUSS_EXPERT is left out of its existence test: checked on its own
    {"Enum_type_resolution_matri", 1, 16, KV_NOM(Nom_resolution, Enum_type_resolution_matri),
     KV_ID(Id_nom_resolution(m)), KV_FLUX(Enum_type_resolution_matri), nullptr,
     "\nErreur : valeur incorrecte du type Enum_type_resolution_matri !\n",
     "\nErreur : nom de resolution inconnu != "},
    {"Enum_preconditionnement", 1, 4, KV_NOM(Nom_preconditionnement, Enum_preconditionnement),
     KV_ID(Id_nom_preconditionnement(m)), KV_FLUX(Enum_preconditionnement),
     KV_EXISTE(Existe_Enum_preconditionnement(m)),
     "\nErreur : valeur incorrecte du type Enum_preconditionnement !\n",
     "\nErreur : nom de preconditionnement inconnu !\n"},
    {"Enum_StabHourglass", 0, 2, KV_NOM(Nom_StabHourglass, Enum_StabHourglass),
     KV_ID(Id_Nom_StabHourglass(m.c_str())), KV_FLUX(Enum_StabHourglass),
     KV_EXISTE(Type_Enum_StabHourglass_existe(m)),
     "\nErreur : valeur incorrecte du type Enum_StabHourglass !\n", "Id_nom_StabHourglass (char* nom) \n"},
    {"Enum_StabMembraneBiel", 0, 12, KV_NOM(Nom_StabMembraneBiel, Enum_StabMembraneBiel),
     KV_ID(Id_Enum_StabMembraneBiel(m)), KV_FLUX(Enum_StabMembraneBiel),
     KV_EXISTE(Type_Enum_StabMembraneBiel_existe(m)),
     "\nErreur : valeur incorrecte du type Enum_StabMembraneBiel !\n",
     "Id_nom_StabMembraneBiel (const string& nom) \n"},
    {"EnumTypePilotage", 1, 3, KV_NOM(Nom_TypePilotage, EnumTypePilotage),
     KV_ID(Id_nom_TypePilotage(m.c_str())), KV_FLUX(EnumTypePilotage),
     KV_EXISTE(Existe_dans_TypePilotage(m.c_str())),
     "\nErreur : valeur incorrecte du type EnumTypePilotage !\n", "\nErreur : nom du type de pilotage: ",
     -1000, false},
    {"Enum_calcul_masse", 1, 3, KV_NOM(Nom_calcul_masse, Enum_calcul_masse),
     KV_ID(Id_nom_calcul_masse(m.c_str())), KV_FLUX(Enum_calcul_masse), nullptr,
     "\nErreur : valeur incorrecte du type Enum_calcul_masse !\n", "\nErreur : nom de calcul_masse inconnu !\n"},
    {"Enum_contrainte_mathematique", 1, 5, KV_NOM(Nom_contrainte_mathematique, Enum_contrainte_mathematique),
     KV_ID(Id_nom_contrainte_mathematique(m)), KV_FLUX(Enum_contrainte_mathematique), nullptr,
     "\nErreur : valeur incorrecte du type Enum_contrainte_mathematique !: ",
     "\nErreur : nom de la methode pour imposer la contrainte mathematique inconnue !: "},
    {"Enum_geom", 1, 14, KV_NOM(Nom_geom, Enum_geom), KV_ID(Id_nom_geom(m)), KV_FLUX(Enum_geom), nullptr,
     "\nErreur : valeur incorrecte du type Enum_geom !\n", "\nErreur : nom de geometrie '"},
    {"Enum_interpol", 1, 22, KV_NOM(Nom_interpol, Enum_interpol), KV_ID(Id_nom_interpol(m)),
     KV_FLUX(Enum_interpol), nullptr, "\nErreur : valeur incorrecte du type Enum_interpol !\n",
     "\nErreur : nom d'interpolation inconnu !\n"},
    {"EnumElemTypeProblem", 1, 6, KV_NOM(NomElemTypeProblem, EnumElemTypeProblem),
     KV_ID(Id_nom_ElemTypeProblem(m)), KV_FLUX(EnumElemTypeProblem),
     KV_EXISTE(ExisteEnum_ElemTypeProblem(m)),
     "\nErreur : valeur incorrecte du type EnumElemTypeProblem !\n", "\" du degre de liberte inconnu !\n"},
    {"Enum_type_geom", 1, 5, KV_NOM(Nom_type_geom, Enum_type_geom), KV_ID(Id_nom_type_geom(m)),
     KV_FLUX(Enum_type_geom), nullptr, "\nErreur : valeur incorrecte du type Enum_type_geom !\n",
     "Id_nom_type_geom(string ) \n"},
    {"Enum_PiPoCo", 0, 3, KV_NOM(Nom_Enum_PiPoCo, Enum_PiPoCo), KV_ID(Id_Enum_PiPoCo(m)),
     KV_FLUX(Enum_PiPoCo), nullptr, "\nErreur : valeur incorrecte du type Enum_PiPoCo !\n",
     "\nErreur : nom d'identificateur poutre ou plaque ou coque inconnu !\n"},
    {"Enum_mat", 1, 3, KV_NOM(Nom_mat, Enum_mat), KV_ID(Id_nom_mat(m.c_str())), KV_FLUX(Enum_mat), nullptr,
     "\nErreur : valeur incorrecte du type Enum_mat !\n", "\nErreur : nom de materiau inconnu !\n"},
    {"EnumTypeGrandeur", 0, 19, KV_NOM(NomTypeGrandeur, EnumTypeGrandeur), KV_ID(Id_nomTypeGrandeur(m)),
     KV_FLUX(EnumTypeGrandeur), nullptr, "\nErreur : valeur incorrecte du type EnumTypeGrandeur !\n",
     "Id_nomTypeGrandeur(string ) \n"},
    {"EnumType2Niveau", 0, 6, KV_NOM(NomType2Niveau, EnumType2Niveau), KV_ID(Id_nomType2Niveau(m)),
     nullptr, nullptr, nullptr, "\nErreur : valeur incorrecte du type EnumType2Niveau !\n",
     "Id_nomType2Niveau(string ) \n"},
    {"EnuTypeQuelParticulier", 1, 28, KV_NOM(NomTypeQuelParticulier, EnuTypeQuelParticulier),
     KV_ID(Id_nomTypeQuelParticulier(m)), KV_FLUX(EnuTypeQuelParticulier),
     KV_EXISTE(Existe_typeQuelParticulier(m)),
     "\nErreur : valeur incorrecte du type EnuTypeQuelParticulier !\n", "\nErreur : nom du type de grandeur  '"},
    {"EnumCourbe1D", 1, 24, KV_NOM(Nom_Courbe1D, EnumCourbe1D), KV_ID(Id_Nom_Courbe1D(m)),
     KV_FLUX(EnumCourbe1D), KV_EXISTE(Type_EnumCourbe1D_existe(m)),
     "\nErreur : valeur incorrecte du type EnumCourbe1D !\n", "\nErreur : nom de la Courbe1D inconnu !: "},
    {"EnumFonction_nD", 1, 5, KV_NOM(Nom_Fonction_nD, EnumFonction_nD), KV_ID(Id_Nom_Fonction_nD(m)),
     KV_FLUX(EnumFonction_nD), KV_EXISTE(Type_EnumFonction_nD_existe(m)),
     "\nErreur : valeur incorrecte du type EnumFonction_nD !\n", "\nErreur : nom de la Fonction_nD inconnu !: "},
    {"Enum_variable_metrique", 1, 44, KV_NOM(Nom_Enum_variable_metrique, Enum_variable_metrique),
     KV_ID(Id_nom_Enum_variable_metrique(m.c_str())), KV_FLUX(Enum_variable_metrique), nullptr,
     "\nErreur : valeur incorrecte du type Enum_variable_metrique !\n",
     "Id_nom_Enum_variable_metrique(char* ) \n"},
    {"Enum_variable_metsfe", 1, 27, KV_NOM(Nom_Enum_variable_metsfe, Enum_variable_metsfe),
     KV_ID(Id_nom_Enum_variable_metsfe(m.c_str())), KV_FLUX(Enum_variable_metsfe), nullptr,
     "\nErreur : valeur incorrecte du type Enum_variable_metsfe !\n", "Id_nom_Enum_variable_metsfe(char* ) \n"},
    {"Enum_type_deformation", 1, 6, KV_NOM(Nom_type_deformation, Enum_type_deformation),
     KV_ID(Id_nom_type_deformation(m)), KV_FLUX(Enum_type_deformation), nullptr,
     "\nErreur : valeur incorrecte du type Enum_type_deformation !\n", "Id_nom_type_deformation (char* nom) \n",
     1},
    {"Enum_type_stocke_deformation", 0, 1, KV_NOM(Nom_type_stockage_def, Enum_type_stocke_deformation),
     KV_ID(Id_nom_type_stockage_def(m.c_str())), KV_FLUX(Enum_type_stocke_deformation), nullptr,
     "\nErreur : valeur incorrecte du type Enum_type_stocke_deformation !\n", "Id_nom_dure (char* nom) \n"},
    {"Enum_type_gradient", 1, 3, KV_NOM(Nom_type_gradient, Enum_type_gradient),
     KV_ID(Id_nom_type_gradient(m.c_str())), KV_FLUX(Enum_type_gradient), nullptr,
     "\nErreur : valeur incorrecte du type Enum_type_gradient !\n", "Id_nom_type_gradient (char* nom) \n", 1},
    {"Enum_TypeVitDef", 1, 4, KV_NOM(Nom_TypeVitDef, Enum_TypeVitDef), KV_ID(Id_nom_TypeVitDef(m.c_str())),
     KV_FLUX(Enum_TypeVitDef), nullptr, "\nErreur : valeur incorrecte du type Enum_TypeVitDef !\n",
     "Id_nom_TypeVitDef(char* ) \n"},
    {"EnumTypeViteRotat", 1, 3, KV_NOM(Nom_TypeViteRotat, EnumTypeViteRotat),
     KV_ID(Id_nom_TypeViteRotat(m.c_str())), KV_FLUX(EnumTypeViteRotat), nullptr,
     "\nErreur : valeur incorrecte du type EnumTypeViteRotat !\n", "Id_nom_TypeViteRotat(char* ) \n"},
    {"Enum_chargement", 1, 11, KV_NOM(Nom_chargement, Enum_chargement), KV_ID(Id_nom_chargement(m)),
     KV_FLUX(Enum_chargement), nullptr, "\nErreur : valeur incorrecte du type Enum_chargement !\n",
     "\nErreur : nom de chargement inconnu !\n"},
    {"EnuTypeCL", 0, 1, KV_NOM(NomTypeCL, EnuTypeCL), KV_ID(Id_nomTypeCL(m)), KV_FLUX(EnuTypeCL),
     KV_EXISTE(Existe_typeCL(m)), "\nErreur : valeur incorrecte du type EnuTypeCL !\n",
     "\nErreur : nom du type de grandeur  '"},
    {"Enum_liaison_noeud", 0, 1, KV_NOM(Nom_liaison_noeud, Enum_liaison_noeud), KV_ID(Id_nom_liaison_noeud(m)),
     KV_FLUX(Enum_liaison_noeud), nullptr, "\nErreur : valeur incorrecte du type Enum_liaison_noeud !\n",
     " ** du type de liaison inconnu !\n"},
    {"Enum_dure", 0, 2, KV_NOM(Nom_dure, Enum_dure), KV_ID(Id_nom_dure(m)), KV_FLUX(Enum_dure),
     KV_EXISTE(Existe_nom_dure(m)), "\nErreur : valeur incorrecte du type Enum_dure !\n",
     "\nErreur : nom du temps "},
    {"Enum_IO_XML", 1, 6, KV_NOM(Nom_Enum_IO_XML, Enum_IO_XML), KV_ID(Id_nom_Enum_IO_XML(m)),
     KV_FLUX(Enum_IO_XML), nullptr, "\nErreur : valeur incorrecte du type Enum_IO_XML !\n",
     " ** de Enum_IO_XML inconnu !\n"},
    {"EnumLangue", 1, 2, KV_NOM(Nom_EnumLangue, EnumLangue), KV_ID(Id_nom_EnumLangue(m.c_str())),
     KV_FLUX(EnumLangue), nullptr, "\nErreur : valeur incorrecte du type EnumLangue !\n",
     " de EnumLangue inconnu !\n"},
    {"Enum_proj_aniso", 0, 1, KV_NOM(Nom_proj_aniso, Enum_proj_aniso), KV_ID(Id_Nom_proj_aniso(m)),
     KV_FLUX(Enum_proj_aniso), KV_EXISTE(Type_Enum_proj_aniso_existe(m)),
     "\nErreur : valeur incorrecte du type Enum_proj_aniso !\n",
     "Id_Nom_proj_aniso (const string& nom_proj_aniso) \n"},
};

// The keyword with the case of every letter changed.
std::string CasseInversee(std::string mot)
{
  for (char& c : mot)
  {
    // The functions of cctype are defined only for values that fit an unsigned char (and EOF), and
    // a plain char may be negative, hence the conversion first.
    const unsigned char u = static_cast<unsigned char>(c);
    // Digits and underscores have no other case and stay as they are: TEMPS_t becomes temps_T. The
    // result differs from the original as soon as the word holds one letter.
    c = static_cast<char>(std::isupper(u) ? std::tolower(u) : std::toupper(u));
  }
  return mot;
}

// Adds nothing to the GoogleTest base class: it only carries the CasEnum row that each test
// fetches with GetParam.
class IdentifiantsAllerRetour : public ::testing::TestWithParam<CasEnum>
{
};

// Takes each value to its keyword and back, first by the direct functions, then by writing it to a
// stream and reading that text again.
TEST_P(IdentifiantsAllerRetour, ChaqueValeurRevientParSonMotEtParLesFlux)
{
  const CasEnum& c = GetParam();
  for (int v = c.premier; v <= c.dernier; ++v)
  {
    // Two forms are kept: ecrit is the text exactly as the function returns it, mot the word the
    // lookups accept. They differ only for a keyword with a leading blank, where "
    // DEFORMATION_STANDART" gives DEFORMATION_STANDART.
    const std::string ecrit = c.nom_de(v);
    std::string mot = ecrit;
    if (v == c.avec_blanc)
    {
      // The blank must be confirmed before it is removed, otherwise erase would cut the first
      // letter and the failures below would be misleading.
      ASSERT_EQ(mot.substr(0, 1), " ") << v;
      mot.erase(0, 1);
    }
    ASSERT_FALSE(mot.empty()) << v;
    // A blank, tab or line end inside a keyword would make the input operator stop in the middle
    // of it, so such a keyword could be written but not read back.
    EXPECT_EQ(mot.find_first_of(" \t\n"), std::string::npos) << v;
    EXPECT_EQ(c.id_de(mot), v) << mot;
    // The comparison is with ecrit and not mot, because the function gives the leading blank back
    // each time.
    EXPECT_EQ(c.nom_de(c.id_de(mot)), ecrit);
    // Rows without an existence test have an empty function here. GAUSS_EXPERT, which converts
    // without existing, is the reason why its enumeration is one of them.
    if (c.existe)
    {
      EXPECT_TRUE(c.existe(mot)) << mot;
    }
    if (c.ecrit)
    {
      std::ostringstream sort;
      c.ecrit(sort, v);
      // Exactly one blank follows the keyword. Enum_dure writes "TEMPS_0 " for 0, and a line end
      // or a missing blank would fail here.
      EXPECT_EQ(sort.str(), ecrit + " ");
      // The read is nested in the write because it takes the text just produced as its input.
      if (c.lit)
      {
        std::istringstream ent(sort.str());
        EXPECT_EQ(c.lit(ent), v) << mot;
      }
    }
  }
}

// Writes two values to one stream and reads them back, which depends on the blank written after
// each keyword and on a reader that takes one word at a time.
TEST_P(IdentifiantsAllerRetour, DeuxValeursDeSuiteSeRelisentDansLOrdre)
{
  const CasEnum& c = GetParam();
  // Needs both operators, since the text written is the text read. A row that lacks one is
  // reported as skipped and not as passed.
  if (!c.ecrit || !c.lit)
    GTEST_SKIP() << "no stream operators";
  std::ostringstream sort;
  // The last value goes first, so that results returned in the wrong order cannot pass. For
  // Enum_dure the text is "TEMPS_tdt TEMPS_0 ".
  c.ecrit(sort, c.dernier);
  c.ecrit(sort, c.premier);
  EXPECT_EQ(sort.str(), c.nom_de(c.dernier) + " " + c.nom_de(c.premier) + " ");
  std::istringstream ent(sort.str());
  EXPECT_EQ(c.lit(ent), c.dernier);
  // Passes only if the previous read stopped right after its own word.
  EXPECT_EQ(c.lit(ent), c.premier);
}

// The ranges given in the table are checked from outside: if an enumeration grew without its row
// being changed, dernier + 1 would be a valid value and would no longer stop the run.
TEST_P(IdentifiantsAllerRetour, UnAuDelaDeChaqueBoutArreteLeRun)
{
  const CasEnum& c = GetParam();
  // This is 0 for an enumeration that starts at 1 and -1 for one that starts at 0, so negative
  // values must be refused as well.
  KV_EXPECT_STOP(c.nom_de(c.premier - 1), c.msg_valeur);
  // For Enum_comp, whose range is 1 to 69, the two values tried are 0 and 70.
  KV_EXPECT_STOP(c.nom_de(c.dernier + 1), c.msg_valeur);
  if (c.ecrit)
  {
    std::ostringstream sort;
    // The output operator must not write a value it cannot name: it stops with the same message as
    // the direct conversion.
    KV_EXPECT_STOP(c.ecrit(sort, c.dernier + 1), c.msg_valeur);
  }
}

// Gives unknown words to the conversion, the input operator and the existence test. The first two
// must stop the run, while the third must answer false without a message.
TEST_P(IdentifiantsAllerRetour, UnMotInconnuArreteLeRun)
{
  const CasEnum& c = GetParam();
  // the second keyword (never one with a leading blank) in the other case is not a keyword
  const std::string autre_casse = CasseInversee(c.nom_de(c.premier + 1));
  // For Enum_dure the second keyword is TEMPS_t and the word tried is temps_T. It has the right
  // length and letters, so only a comparison that respects case refuses it.
  KV_EXPECT_STOP(c.id_de(autre_casse), c.msg_mot);
  // a long word is just an unknown word
  const std::string long_mot(500, 'A');
  KV_EXPECT_STOP(c.id_de(long_mot), c.msg_mot);
  // EnumTypePilotage is left out by its flag, as its reader throws an exception for an unknown
  // word, which has its own test.
  if (c.lit && c.lecture_arrete)
  {
    // A valid keyword follows the long word, so a reader that skipped the unknown word and went on
    // to the next one would succeed and fail this check.
    std::istringstream ent(long_mot + " " + c.nom_de(c.premier));
    KV_EXPECT_STOP(c.lit(ent), c.msg_mot);
    // an exhausted stream gives an empty word, unknown like any other
    std::istringstream vide("   ");
    KV_EXPECT_STOP(c.lit(vide), c.msg_mot);
  }
  if (c.existe)
  {
    // Starts at true so that the false expected below must come from the call itself.
    bool existe = true;
    // The existence test must print nothing, because it is the way to try a word that may be wrong
    // without the message and the stop of the conversion.
    EXPECT_EQ(kvtest::CaptureCout([&] { existe = c.existe(autre_casse); }), "");
    EXPECT_FALSE(existe);
    // The empty word and the 500-letter word are plain cases of "does not exist" and must not stop
    // the run either.
    EXPECT_FALSE(c.existe(""));
    EXPECT_FALSE(c.existe(long_mot));
  }
}

// Runs each of the four tests once per row of kCas, which has to be defined above this point.
INSTANTIATE_TEST_SUITE_P(Tous, IdentifiantsAllerRetour, ::testing::ValuesIn(kCas),
                         [](const ::testing::TestParamInfo<CasEnum>& info) {
                           // The name of the enumeration becomes the end of the test name, which
                           // makes it possible to filter on one enumeration. GoogleTest requires
                           // these names to be unique and made of letters, digits and underscores,
                           // so nom must respect that in each row.
                           return std::string(info.param.nom);
                         });

}  // namespace
