// Exact texts of the errors of the identifier conversions and predicates.

#include <functional>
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

// Drives the identifier functions of the enums headers into their error exits and compares what
// they print with stored text. Each row of the table pairs a call that must stop with the text it
// must print first. One test walks the table in order, hands the call to the kvtest helper, then
// checks both the stop and the start of the captured output. Rows share no data, so they can be
// added or reordered freely, but they are filled by position: label, call, text. A new error case
// needs only a new row, not a new test.
struct CasMessage
{
  // Used only as the trace label when a row fails, so it takes no part in the comparison. Where a
  // function has several rows, the label carries what tells them apart: "Nom_dure 3" and "Nom_dure
  // -1" give the value passed, while "Id_nomTypeCL(char*)" and "Id_nomTypeCL(string&)" give the
  // overload. Keep labels distinct, otherwise a failure report no longer points to one row.
  const char* quoi;                 // what is called
  // Wrapped so that building the table runs nothing: the conversion is executed only when the test
  // hands this to the helper. The lambdas capture nothing and drop the result of the conversion,
  // since here only the printing and the stop matter. That lets functions with quite different
  // argument and return types share one signature.
  std::function<void()> appel;      // the call that must stop the run
  // Compared as a prefix of the output, byte for byte, so the leading newline, the spaces before
  // punctuation and the trailing space before a newline all count. For Nom_comp the part "!: 70
  // \n" has a space on both sides of the number. The pointer refers to a string literal, which
  // lives for the whole run. Each row must supply it, because an omitted last field would be null
  // and std::string::find needs a real string.
  const char* texte;                // what it prints before stopping
};

// Builds an enum argument from a plain integer, so that a row can pass a number for which it has
// no enumerator to write. The enum type must be spelled out at the call, as in En<Enum_dure>(3),
// because it appears only in the return type and cannot be deduced from the int.
template <class E>
E En(int v)
{
  // The cast has to be explicit because an int does not convert to an enum implicitly. It performs
  // no range check, so the number reaches the called function, whose own rejection is what the row
  // observes. En<Enum_comp>(70), for instance, gets as far as Nom_comp, and the expected text
  // shows 70 printed back.
  return static_cast<E>(v);
}

// Rows come mostly in pairs: a value that the enum-to-name direction must refuse, then a name that
// the reverse direction must refuse. These inputs have to stay unknown: if 70 became a valid
// Enum_comp, Nom_comp would return a name and its row would fail. Names are taken literally, so
// the leading space in " DEFORMATION_STANDART" belongs to the case. TypePiPoCo(SEG1, TRIANGLE)
// differs, as it passes two named enumerators and expects the combination to be refused. Rows
// using a local std::string do so to pass a named string, which a non-const string& parameter
// requires. Do not derive texts from labels: NomType2Niveau expects a line naming NomTypeGrandeur.
const CasMessage kMessages[] = {
    {"Nom_comp", [] { Nom_comp(En<Enum_comp>(70)); },
     "\nErreur : valeur incorrecte du type Enum_comp !: 70 \nNOM_COMP(Enum_comp ) \n"},
    {"Id_nom_comp", [] { Id_nom_comp("isoelas"); },
     "\nErreur : nom de loi de comportement inconnu !: isoelas \nID_NOM_COMP(string ) \n"},
    {"Comp_3D_CP_DP_1D", [] { Comp_3D_CP_DP_1D(En<Enum_comp>(0)); },
     "\nErreur : valeur incorrecte du type Enum_comp !: 0 \nComp_3D_CP_DP_1D(Enum_comp ) \n"},
    {"Nom_comp_3D_CP_DP_1D", [] { Nom_comp_3D_CP_DP_1D(En<Enum_comp_3D_CP_DP_1D>(6)); },
     "\nErreur : valeur incorrecte du type Enum_comp_3D_CP_DP_1D !: 6 \n"
     "Nom_comp_3D_CP_DP_1D(Enum_comp_3D_CP_DP_1D ) \n"},
    {"Id_nom_comp_3D_CP_DP_1D", [] { Id_nom_comp_3D_CP_DP_1D("COMP_2D"); },
     "\nErreur : nom de l'enumere Enum_comp_3D_CP_DP_1D inconnu !: COMP_2D \n"
     "Id_nom_comp_3D_CP_DP_1D(string ) \n"},
    {"Nom_categorie_loi_comp", [] { Nom_categorie_loi_comp(En<Enum_categorie_loi_comp>(0)); },
     "\nErreur : valeur incorrecte du type Enum_categorie_loi_comp !: 0 \n"
     "Nom_categorie_loi_comp(Enum_categorie_loi_comp ) \n"},
    {"Id_nom_categorie_loi_comp", [] { Id_nom_categorie_loi_comp("CAT_THERMIQUE"); },
     "\nErreur : nom de loi de comportement inconnu !: CAT_THERMIQUE \nId_nom_categorie_loi_comp(char* ) \n"},
    {"Categorie_loi_comp_la_plus_complete",
     [] { Categorie_loi_comp_la_plus_complete(CAT_MECANIQUE, CAT_FROTTEMENT); },
     "\n erreur, les deux categories de loi ne sont pas identique"
     " Enum_categorie_loi_comp Categorie_loi_comp_la_plus_complete(..."},
    {"Nom_Critere_Loi", [] { Nom_Critere_Loi(En<Enum_Critere_Loi>(5)); },
     "\nErreur : valeur incorrecte du type Enum_Critere_Loi !\nNom_Critere_Loi(Enum_Critere_Loi ) \n"},
    {"Id_Nom_Critere_Loi", [] { Id_Nom_Critere_Loi("RUPTURE"); },
     "\nErreur : nom RUPTURE type de critere de loi inconnue !\n"
     "Id_Nom_Critere_Loi (const string& nom_Critere_Loi) \n"},
    {"Nom_Enum_crista", [] { Nom_Enum_crista(En<Enum_crista>(4)); },
     "\nErreur : valeur incorrecte du type Enum_crista !\nNom_Enum_crista(Enum_crista ) \n"},
    {"Id_nom_Enum_crista", [] { Id_nom_Enum_crista("HOFFMAN3"); },
     "\nErreur : nom de Enum_crista inconnu !\nId_nom_Enum_crista(char* ) \n"},
    {"Nom_GrandeurGlobale", [] { Nom_GrandeurGlobale(En<Enum_GrandeurGlobale>(38)); },
     "\nErreur : valeur incorrecte du type Enum_GrandeurGlobale !\nNom_GrandeurGlobale(Enum_GrandeurGlobale ) \n"},
    {"Id_nom_GrandeurGlobale", [] { Id_nom_GrandeurGlobale("Energie_cinetique"); },
     "\nErreur : nom de grandeur globale inconnu !\nId_nom_GrandeurGlobale(string ) \n"},
    {"Nom_matrice", [] { Nom_matrice(En<Enum_matrice>(18)); },
     "\nErreur : valeur incorrecte du type Enum_matrice !\nNom_matrice(Enum_matrice ) \n"},
    {"Id_nom_matrice", [] { Id_nom_matrice("CREUSE"); }, "\nErreur : nom de matrice inconnu !\n"},
    {"Symetrique_Enum_matrice", [] { Symetrique_Enum_matrice(En<Enum_matrice>(0)); },
     "\nErreur : valeur incorrecte (id_matrice=\nErreur : valeur incorrecte du type Enum_matrice !\n"
     "Nom_matrice(Enum_matrice ) \n"},
    {"Nom_resolution", [] { Nom_resolution(En<Enum_type_resolution_matri>(17)); },
     "\nErreur : valeur incorrecte du type Enum_type_resolution_matri !\n"
     "Nom_resolution(Enum_type_resolution_matri ) \n"},
    {"Id_nom_resolution", [] { std::string m("LU"); Id_nom_resolution(m); },
     "\nErreur : nom de resolution inconnu != LU\nId_nom_resolution(string ) \n"},
    {"Nom_preconditionnement", [] { Nom_preconditionnement(En<Enum_preconditionnement>(5)); },
     "\nErreur : valeur incorrecte du type Enum_preconditionnement !\n"
     "Nom_preconditionnement(Enum_preconditionnement ) \n"},
    {"Id_nom_preconditionnement", [] { Id_nom_preconditionnement("ilu"); },
     "\nErreur : nom de preconditionnement inconnu !\nId_nom_preconditionnement(string ) \n"},
    {"Nom_StabHourglass", [] { Nom_StabHourglass(En<Enum_StabHourglass>(-1)); },
     "\nErreur : valeur incorrecte du type Enum_StabHourglass !\nNom_StabHourglass(Enum_StabHourglass ) \n"},
    {"Id_Nom_StabHourglass", [] { Id_Nom_StabHourglass("STAB"); },
     "\nErreur : nom STAB du type de stabilisation d'hourglass inconnue !\nId_nom_StabHourglass (char* nom) \n"},
    {"Nom_StabMembraneBiel", [] { Nom_StabMembraneBiel(En<Enum_StabMembraneBiel>(13)); },
     "\nErreur : valeur incorrecte du type Enum_StabMembraneBiel !\n"
     "Nom_StabMembraneBiel(Enum_StabMembraneBiel ) \n"},
    {"Id_Enum_StabMembraneBiel", [] { Id_Enum_StabMembraneBiel("STABMEMBRANE_BIEL_GERSCHGORIN_PREMIER_ITER"); },
     "\nErreur : nom STABMEMBRANE_BIEL_GERSCHGORIN_PREMIER_ITER du type de stabilisation d'hourglass "
     "inconnue !\nId_nom_StabMembraneBiel (const string& nom) \n"},
    {"Contient_Normale_au_noeud", [] { Contient_Normale_au_noeud(En<Enum_StabMembraneBiel>(-1)); },
     "\nErreur : valeur incorrecte du type Enum_StabMembraneBiel !\n"
     "Contient_Normale_au_noeud(Enum_StabMembraneBiel id_StabMembraneBiel) \n"},
    {"Nom_TypePilotage", [] { Nom_TypePilotage(En<EnumTypePilotage>(4)); },
     "\nErreur : valeur incorrecte du type EnumTypePilotage !\n"
     "Nom_TypePilotage(const EnumTypePilotage id_TypePilotage) \n"},
    {"Id_nom_TypePilotage", [] { Id_nom_TypePilotage("pilotage_basique"); },
     "\nErreur : nom du type de pilotage: pilotage_basique  inconnu !\nId_nom_TypePilotage(char* ) \n"},
    {"Nom_calcul_masse", [] { Nom_calcul_masse(En<Enum_calcul_masse>(0)); },
     "\nErreur : valeur incorrecte du type Enum_calcul_masse !\nNom_calcul_masse(Enum_calcul_masse ) \n"},
    {"Id_nom_calcul_masse", [] { Id_nom_calcul_masse("MASSE_DIAG"); },
     "\nErreur : nom de calcul_masse inconnu !\n"},
    {"Nom_contrainte_mathematique", [] { Nom_contrainte_mathematique(En<Enum_contrainte_mathematique>(6)); },
     "\nErreur : valeur incorrecte du type Enum_contrainte_mathematique !: 6 \n"
     "NOM_contrainte_mathematique(Enum_contrainte_mathematique ) \n"},
    {"Id_nom_contrainte_mathematique", [] { Id_nom_contrainte_mathematique("LAGRANGE"); },
     "\nErreur : nom de la methode pour imposer la contrainte mathematique inconnue !: LAGRANGE \n"
     "ID_NOM_contrainte_mathematique(string ) \n"},
    {"Nom_geom", [] { Nom_geom(En<Enum_geom>(15)); },
     "\nErreur : valeur incorrecte du type Enum_geom !\nNOM_GEOM(Enum_geom ) \n"},
    {"Id_nom_geom", [] { Id_nom_geom("CUBE"); },
     "\nErreur : nom de geometrie 'CUBE 'inconnu !\nID_NOM_GEOM(char* ) \n"},
    {"Type_geom_generique 0", [] { Type_geom_generique(En<Enum_geom>(0)); },
     "\nErreur : valeur incorrecte du type Enum_geom !\nType_geom_generique(const Enum_geom id_geom ) \n"},
    {"Type_geom_generique 15", [] { Type_geom_generique(En<Enum_geom>(15)); },
     "\nErreur : valeur incorrecte du type Enum_geom !\nType_geom_generique(const Enum_geom id_geom ) \n"},
    {"TestEnum_geom_axisymetrique", [] { TestEnum_geom_axisymetrique(En<Enum_geom>(15)); },
     "\nErreur : valeur incorrecte du type Enum_geom !\n"
     "TestEnum_geom_axisymetrique(const Enum_geom id_geom ) \n"},
    {"Nom_interpol", [] { Nom_interpol(En<Enum_interpol>(23)); },
     "\nErreur : valeur incorrecte du type Enum_interpol !\nNOM_INTERPOL(Enum_interpol ) \n"},
    {"Id_nom_interpol", [] { Id_nom_interpol("SFE4"); },
     "\nErreur : nom d'interpolation inconnu !\nID_NOM_INTERPOL(string ) \n"},
    {"NomElemTypeProblem", [] { NomElemTypeProblem(En<EnumElemTypeProblem>(7)); },
     "\nErreur : valeur incorrecte du type EnumElemTypeProblem !\n"
     "NomElemTypeProblem (EnumElemTypeProblem id_ElemTypeProblem) \n"},
    {"Id_nom_ElemTypeProblem", [] { Id_nom_ElemTypeProblem("THERMO"); },
     "\nErreur : nom:\"THERMO\" du degre de liberte inconnu !\nId_nom_ElemTypeProblem (string nom) \n"},
    {"Nom_type_geom", [] { Nom_type_geom(En<Enum_type_geom>(6)); },
     "\nErreur : valeur incorrecte du type Enum_type_geom !\nNom_type_geom(Enum_type_geom ) \n"},
    {"Id_nom_type_geom", [] { Id_nom_type_geom("POINT"); },
     "\nErreur : nom de geometrie 'POINT 'inconnu !\nId_nom_type_geom(string ) \n"},
    {"Nom_Enum_PiPoCo", [] { Nom_Enum_PiPoCo(En<Enum_PiPoCo>(4)); },
     "\nErreur : valeur incorrecte du type Enum_PiPoCo !\nNom_Enum_PiPoCo(Enum_PiPoCo ) \n"},
    {"Id_Enum_PiPoCo", [] { Id_Enum_PiPoCo("NON_POUTREPLAQUECOQUE"); },
     "\nErreur : nom d'identificateur poutre ou plaque ou coque inconnu !\nId_Enum_PiPoCo(char* ) \n"},
    {"TypePiPoCo", [] { TypePiPoCo(SEG1, TRIANGLE); },
     "\nErreur : ce cas n'est pas traite !\n id_interpol= SEG1 , id_geom= TRIANGLE"
     "\n TypePiPoCo(Enum_interpol id_interpol,Enum_geom id_geom) \n\n"},
    {"Nom_mat", [] { Nom_mat(En<Enum_mat>(4)); },
     "\nErreur : valeur incorrecte du type Enum_mat !\nNOM_MAT(Enum_mat ) \n"},
    {"Id_nom_mat", [] { Id_nom_mat("BOIS"); }, "\nErreur : nom de materiau inconnu !\nID_NOM_MAT(char* ) \n"},
    {"NomTypeGrandeur", [] { NomTypeGrandeur(En<EnumTypeGrandeur>(20)); },
     "\nErreur : valeur incorrecte du type EnumTypeGrandeur !\nNomTypeGrandeur(EnumTypeGrandeur ) \n"},
    {"NomType2Niveau", [] { NomType2Niveau(En<EnumType2Niveau>(7)); },
     "\nErreur : valeur incorrecte du type EnumType2Niveau !\nNomTypeGrandeur(EnumTypeGrandeur ) \n"},
    {"Type_grandeur_numerique", [] { Type_grandeur_numerique(En<EnumTypeGrandeur>(-1)); },
     "\nErreur : valeur incorrecte du type EnumTypeGrandeur !\nType_grandeur_numerique(EnumTypeGrandeur ) \n"},
    {"Id_nomTypeGrandeur", [] { Id_nomTypeGrandeur("BASE_H"); },
     "\nErreur : nom du type de grandeur  'BASE_H 'inconnu !\nId_nomTypeGrandeur(string ) \n"},
    {"Id_nomType2Niveau", [] { Id_nomType2Niveau("TABLEAU"); },
     "\nErreur : nom du type de grandeur  'TABLEAU 'inconnu !\nId_nomType2Niveau(string ) \n"},
    {"NomTypeQuelParticulier", [] { NomTypeQuelParticulier(En<EnuTypeQuelParticulier>(29)); },
     "\nErreur : valeur incorrecte du type EnuTypeQuelParticulier !\n"
     "NomTypeQuelParticulier(EnuTypeQuelParticulier ) \n"},
    {"Id_nomTypeQuelParticulier(char*)", [] { Id_nomTypeQuelParticulier("PARTICULIER"); },
     "\nErreur : nom du type de grandeur  'PARTICULIER 'inconnu !\nId_nomTypeQuelParticulier(char* ) \n"},
    {"Id_nomTypeQuelParticulier(string&)",
     [] { std::string m("PARTICULIER"); Id_nomTypeQuelParticulier(m); },
     "\nErreur : nom du type de grandeur  'PARTICULIER 'inconnu !\nId_nomTypeQuelParticulier(string& ) \n"},
    {"Nom_Courbe1D", [] { Nom_Courbe1D(En<EnumCourbe1D>(25)); },
     "\nErreur : valeur incorrecte du type EnumCourbe1D !\nNom_Courbe1D(EnumCourbe1D ) \n"},
    {"Id_Nom_Courbe1D", [] { Id_Nom_Courbe1D("ma_courbe"); },
     "\nErreur : nom de la Courbe1D inconnu !: ma_courbe\nId_Nom_Courbe1D (... \n"},
    {"Nom_Fonction_nD", [] { Nom_Fonction_nD(En<EnumFonction_nD>(6)); },
     "\nErreur : valeur incorrecte du type EnumFonction_nD !\nNom_Fonction_nD(EnumFonction_nD ) \n"},
    {"Id_Nom_Fonction_nD", [] { Id_Nom_Fonction_nD("FONC_SCAL_COMBINEES_nD"); },
     "\nErreur : nom de la Fonction_nD inconnu !: FONC_SCAL_COMBINEES_nD\n"
     "Id_Nom_Fonction_nD (string nom_Fonction_nD) \n"},
    {"Nom_Enum_variable_metrique", [] { Nom_Enum_variable_metrique(En<Enum_variable_metrique>(45)); },
     "\nErreur : valeur incorrecte du type Enum_variable_metrique !\n"
     "Nom_Enum_variable_metrique(Enum_variable_metrique ) \n"},
    {"Id_nom_Enum_variable_metrique", [] { Id_nom_Enum_variable_metrique("im0"); },
     "\nErreur : nom  inconnu !\nId_nom_Enum_variable_metrique(char* ) \n"},
    {"Nom_Enum_variable_metsfe", [] { Nom_Enum_variable_metsfe(En<Enum_variable_metsfe>(28)); },
     "\nErreur : valeur incorrecte du type Enum_variable_metsfe !\nNom_Enum_variable_metsfe(Enum_variable_metsfe ) \n"},
    {"Id_nom_Enum_variable_metsfe", [] { Id_nom_Enum_variable_metsfe("iM0"); },
     "\nErreur : nom  inconnu !\nId_nom_Enum_variable_metsfe(char* ) \n"},
    {"Nom_type_deformation", [] { Nom_type_deformation(En<Enum_type_deformation>(7)); },
     "\nErreur : valeur incorrecte du type Enum_type_deformation !\nNom_type_deformation(Enum_type_deformation ) \n"},
    {"Id_nom_type_deformation", [] { Id_nom_type_deformation(" DEFORMATION_STANDART"); },
     "\nErreur : nom du degre de liberte inconnu !\nId_nom_type_deformation (char* nom) \n"},
    {"Nom_type_stockage_def", [] { Nom_type_stockage_def(En<Enum_type_stocke_deformation>(2)); },
     "\nErreur : valeur incorrecte du type Enum_type_stocke_deformation !\n"
     "Nom_dure(Enum_type_stocke_deformation ) \n"},
    {"Id_nom_type_stockage_def", [] { Id_nom_type_stockage_def("SAVEDEFRESUL_SFE2"); },
     "\nErreur : nom du degre de liberte inconnu !\nId_nom_dure (char* nom) \n"},
    {"Nom_type_gradient", [] { Nom_type_gradient(En<Enum_type_gradient>(4)); },
     "\nErreur : valeur incorrecte du type Enum_type_gradient !\nNom_type_gradient(Enum_type_gradient ) \n"},
    {"Id_nom_type_gradient", [] { Id_nom_type_gradient(" GRADVITESSE_V_TDT"); },
     "\nErreur : nom du degre de liberte inconnu !\nId_nom_type_gradient (char* nom) \n"},
    {"Nom_TypeVitDef", [] { Nom_TypeVitDef(En<Enum_TypeVitDef>(5)); },
     "\nErreur : valeur incorrecte du type Enum_TypeVitDef !\nNom_TypeVitDef(Enum_TypeVitDef ) \n"},
    {"Id_nom_TypeVitDef", [] { Id_nom_TypeVitDef("D_MOY"); },
     "\nErreur : nom de type de vitesse de deformation inconnu !\nId_nom_TypeVitDef(char* ) \n"},
    {"Nom_TypeViteRotat", [] { Nom_TypeViteRotat(En<EnumTypeViteRotat>(4)); },
     "\nErreur : valeur incorrecte du type EnumTypeViteRotat !\nNom_TypeViteRotat(EnumTypeViteRotat ) \n"},
    {"Id_nom_TypeViteRotat", [] { Id_nom_TypeViteRotat("R_JAUMANN"); },
     "\nErreur : nom de type de vitesse de deformation inconnu !\nId_nom_TypeViteRotat(char* ) \n"},
    {"Nom_chargement", [] { Nom_chargement(En<Enum_chargement>(12)); },
     "\nErreur : valeur incorrecte du type Enum_chargement !\nNOM_CHARGEMENT(Enum_chargement ) \n"},
    {"Id_nom_chargement", [] { Id_nom_chargement("P_HYDRO"); },
     "\nErreur : nom de chargement inconnu !\nID_NOM_CHARGEMENT(string ) \n"},
    {"NomTypeCL", [] { NomTypeCL(En<EnuTypeCL>(2)); },
     "\nErreur : valeur incorrecte du type EnuTypeCL !\nNomTypeCL(EnuTypeCL ) \n"},
    {"Id_nomTypeCL(char*)", [] { Id_nomTypeCL("UX"); },
     "\nErreur : nom du type de grandeur  'UX 'inconnu !\nId_nomTypeCL(char* ) \n"},
    {"Id_nomTypeCL(string&)", [] { std::string m("UX"); Id_nomTypeCL(m); },
     "\nErreur : nom du type de grandeur  'UX 'inconnu !\nId_nomTypeCL(string& ) \n"},
    {"Nom_liaison_noeud", [] { Nom_liaison_noeud(En<Enum_liaison_noeud>(2)); },
     "\nErreur : valeur incorrecte du type Enum_liaison_noeud !\nNom_liaison_noeud(Enum_liaison_noeud ) \n"},
    {"Id_nom_liaison_noeud", [] { Id_nom_liaison_noeud("LIER"); },
     "\nErreur : nom  ** LIER ** du type de liaison inconnu !\nId_nom_liaison_noeud (const string&  nom) \n"},
    {"Nom_dure 3", [] { Nom_dure(En<Enum_dure>(3)); },
     "\nErreur : valeur incorrecte du type Enum_dure !\nNom_dure(Enum_dure ) \n"},
    {"Nom_dure -1", [] { Nom_dure(En<Enum_dure>(-1)); },
     "\nErreur : valeur incorrecte du type Enum_dure !\nNom_dure(Enum_dure ) \n"},
    {"Id_nom_dure", [] { Id_nom_dure("TEMPS_T"); },
     "\nErreur : nom du temps TEMPS_T inconnu !\nId_nom_dure (const string& nom) \n"},
    {"Nom_Enum_IO_XML", [] { Nom_Enum_IO_XML(En<Enum_IO_XML>(7)); },
     "\nErreur : valeur incorrecte du type Enum_IO_XML !\nNom_Enum_IO_XML(Enum_IO_XML ) \n"},
    {"Id_nom_Enum_IO_XML", [] { Id_nom_Enum_IO_XML("XML"); },
     "\nErreur : nom ** XML ** de Enum_IO_XML inconnu !\nId_nom_Enum_IO_XML(string nom ) \n"},
    {"Nom_EnumLangue", [] { Nom_EnumLangue(En<EnumLangue>(3)); },
     "\nErreur : valeur incorrecte du type EnumLangue !\nNom_EnumLangue(EnumLangue ) \n"},
    {"Id_nom_EnumLangue", [] { Id_nom_EnumLangue("DEUTSCH"); },
     "\nErreur : nom DEUTSCH de EnumLangue inconnu !\n\n Id_nom_EnumLangue(char* ) \n"},
    {"Nom_proj_aniso", [] { Nom_proj_aniso(En<Enum_proj_aniso>(2)); },
     "\nErreur : valeur incorrecte du type Enum_proj_aniso !\nNom_proj_aniso(Enum_proj_aniso ) \n"},
    {"Id_Nom_proj_aniso", [] { Id_Nom_proj_aniso("PROJ"); },
     "\nErreur : nom PROJ type de critere de loi inconnue !\nId_Nom_proj_aniso (const string& nom_proj_aniso) \n"},
};

// A single test covers the whole table, so a test filter selects all rows or none, and the trace
// label is what identifies a failing one. A row passes when two things hold: the call stopped, and
// its text sits at the very start of the output. Whatever follows that text is left unchecked,
// which lets the notice of the error exit vary without touching the table. It also allows a stored
// text to end early, as the one for Categorie_loi_comp_la_plus_complete does at "(...".
TEST(IdentifiantsMessages, ChaqueErreurImprimeSesLignesPuisArreteLeRun)
{
  // The loop takes its length from the array, so no row count has to be kept up to date. The row
  // is bound by reference to avoid copying its std::function. Going on to the next row depends on
  // the helper giving control back after a call that is meant to stop the run.
  for (const CasMessage& c : kMessages)
  {
    // Placed before the call so that a failure raised in the test thread during this iteration,
    // inside the helper as well as in the checks below, is reported with the row's label. The
    // trace lasts until the end of the loop body, so one row's label does not leak into the next.
    SCOPED_TRACE(c.quoi);
    // The result holds the two facts checked below: whether the call stopped, and what was
    // printed. The captured text has to belong to this row alone, because the comparison is
    // anchored at position 0. Output left over from an earlier row, or a line printed before the
    // error, would push the expected text further along and fail the row.
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret(c.appel);
    // Catches a conversion that prints its error but then returns to its caller, which the text
    // comparison alone would accept. Both checks are non-fatal, so a row that fails here still has
    // its text compared, and the remaining rows still run. In that comparison find must give
    // exactly 0: with one extra character in front it would give 1, and with the text absent it
    // gives npos, so both cases fail. The captured output is then shown between brackets, which
    // makes stray spaces and newlines at its ends visible.
    EXPECT_TRUE(r.arrete);
    // the error text comes first; only the notice of the error exit follows it
    EXPECT_EQ(r.sortie.find(c.texte), 0u) << "printed: [" << r.sortie << "]";
  }
}

}  // namespace
