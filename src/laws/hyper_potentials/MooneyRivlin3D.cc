// The Mooney-Rivlin 3D law: construction, reading, printing, completeness, command-file
// template and restart record.

#include "laws/hyper_potentials/MooneyRivlin3D.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>

#include "enums/EnumCourbe1D.h"
#include "enums/EnumFonction_nD.h"
#include "frame/ConstMath.h"
#include "frame/GardePrecision.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/VerifCoefLoi.h"
#include "laws/hyper_potentials/LectureHyperW.h"

namespace {

// Every keyword of the block: one left unread on a record the reader leaves is an error.
const char* const mots_mr[] = {"C01=", "C10=", "K=", "C01_thermo_dependant_", "C10_thermo_dependant_",
                               "K_thermo_dependant_", "type_potvol_", "avec_courbure_", "a_courbure=",
                               "r_courbure=", "a_thermo_dependant_", "r_thermo_dependant_", "avec_nD_",
                               "K_nD=", "C01_nD=", "C10_nD=", "fin_parametres_avec_nD_", "sortie_post_", nullptr};
// Name under which the shared reading helpers report errors for this law.
const char* const classe_mr = "MooneyRivlin3D";
// What may still follow on the record, after K, after r and after the nD block.
const char* const suite_K_mr[] = {"type_potvol_", "avec_courbure_", "avec_nD_", "sortie_post_", nullptr};
// The three lists below are tails of suite_K_mr, sharing its entries and its closing nullptr. They
// skip 1, 2 and 3 words, so suite_nD_mr holds sortie_post_ alone. The order of suite_K_mr is
// therefore the order in which the options are accepted, and inserting a word there shifts these
// offsets.
const char* const* const suite_type_mr = suite_K_mr + 1;
const char* const* const suite_r_mr = suite_K_mr + 2;
const char* const* const suite_nD_mr = suite_K_mr + 3;

// Leaving a record of the block: nothing but the block's keywords may be left on it.
void Avance_mr(UtilLecture* entreePrinc)
{
  LectureHyperW::Avance(entreePrinc, classe_mr, mots_mr, Nom_comp(MOONEY_RIVLIN_3D));
}

}  // namespace

// ------------------------------------------------------------------ construction

MooneyRivlin3D::MooneyRivlin3D()
    : Hyper_W_gene_3D(MOONEY_RIVLIN_3D, CAT_MECANIQUE, 3, false),
      C10(-ConstMath::trespetit),
      C01(-ConstMath::trespetit),
      K(-ConstMath::trespetit),
      a_courbure(-ConstMath::trespetit),
      r_courbure(-ConstMath::trespetit),
      liste_save(1, nullptr)
{
  nb_para_loi = 3;
}

// The coefficients, curves, functions and current values come from a, but liste_save starts afresh
// with one null slot: what a keeps there belongs to the point a was working on.
MooneyRivlin3D::MooneyRivlin3D(const MooneyRivlin3D& a)
    : Hyper_W_gene_3D(a),
      C10(a.C10),
      C01(a.C01),
      K(a.K),
      K_actuel(a.K_actuel),
      C10_actuel(a.C10_actuel),
      C01_actuel(a.C01_actuel),
      C10_temperature(a.C10_temperature),
      C01_temperature(a.C01_temperature),
      K_temperature(a.K_temperature),
      type_potvol(a.type_potvol),
      avec_courbure(a.avec_courbure),
      a_courbure(a.a_courbure),
      r_courbure(a.r_courbure),
      a_temperature(a.a_temperature),
      r_temperature(a.r_temperature),
      K_nD(a.K_nD),
      C01_nD(a.C01_nD),
      C10_nD(a.C10_nD),
      liste_save(1, nullptr)
{
  nb_para_loi = 3;
}

MooneyRivlin3D::~MooneyRivlin3D() = default;

// ------------------------------------------------------------------ reading

void MooneyRivlin3D::Lecture_coefficient(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D, const char* cle,
                                         const char* cle_thermo, const char* nom, const char* lab_cle,
                                         const char* lab_thermo, double& valeur, CourbeLoi& courbe)
{
  // The stream is fetched again at each use because moving to another record replaces it; a
  // reference kept across Avance_mr would point to the old one.
  const auto flot = [entreePrinc]() -> std::istream& { return *entreePrinc->flot_donnee; };
  std::string mot;
  flot() >> mot;
  // The coefficients come in a fixed order, so a misplaced keyword stops here instead of being
  // taken for another coefficient.
  if (mot != cle)
  {
    std::cout << "\n erreur en lecture du parametre " << nom << ", on attendait la chaine " << cle
              << " et on a lu: " << mot << "\n MooneyRivlin3D::LectureDonneesParticulieres  "
              << "(UtilLecture * entreePrinc) ";
    LectureHyperW::Erreur(entreePrinc, lab_cle);
  }
  // Done before the choice below, so that a constant replacing a curve from an earlier reading
  // leaves no curve behind.
  courbe.Change(nullptr);
  // Looks for the keyword on the whole record without consuming anything; the next word is
  // extracted as a keyword in this branch and as a number in the other.
  if (LectureHyperW::Contient(entreePrinc, cle_thermo))
  {
    flot() >> mot;
    if (mot != cle_thermo)
    {
      std::cout << "\n erreur en lecture de la thermodependance de " << nom << ", on aurait du lire le mot cle "
                << cle_thermo << " suivi du nom d'une courbe de charge ou de la courbe elle meme ";
      LectureHyperW::Erreur(entreePrinc, lab_thermo);
    }
    courbe.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
    // This function can just raise the flag; LectureDonneesParticulieres clears it first.
    thermo_dependant = true;
    // A curve ends its record, so the next coefficient is expected on the following one: "C01=
    // C01_thermo_dependant_ courbe1", then a line beginning with C10=.
    Avance_mr(entreePrinc);
    // valeur is left as it was. That does no harm to printing, the completeness test or the
    // restart record, which look at the curve first.
    return;
  }
  flot() >> valeur;
  // The stream state is tested as well as the value, since a failed extraction leaves 0, which
  // would look like a number given by the user.
  if (flot().fail() || !std::isfinite(valeur))
  {
    std::cout << "\n erreur en lecture du parametre " << nom << ", on attendait un nombre apres " << cle;
    LectureHyperW::Erreur(entreePrinc, lab_cle);
  }
}

void MooneyRivlin3D::Lecture_fonctions_nD(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD)
{
  const auto flot = [entreePrinc]() -> std::istream& { return *entreePrinc->flot_donnee; };
  std::string mot;
  // "avec_nD_" is the next word: read it, then the records of the block
  flot() >> mot;
  // The functions stand on the records after the one holding avec_nD_. Anything left on that one
  // is checked against the block's keywords on the way out.
  Avance_mr(entreePrinc);
  // All three are cleared at the start, so a coefficient the block does not name has no
  // multiplying function, even if an earlier reading gave it one.
  for (FonctionLoi* f : {&K_nD, &C01_nD, &C10_nD})
    f->Change(nullptr);
  // Turns the keyword of a line into the member that will hold its function. It is handed to the
  // shared line reader, which knows nothing of this law's members; an unknown keyword ends in an
  // error.
  const auto cible = [&](const std::string& m) -> FonctionLoi& {
    FonctionLoi* f = m == "K_nD=" ? &K_nD : m == "C01_nD=" ? &C01_nD : m == "C10_nD=" ? &C10_nD : nullptr;
    if (f == nullptr)
    {
      std::cout << "\n erreur en lecture de la dependance a une fonction nD des coefficients, on aurait du lire "
                << " le mot cle  K_nD= ou C01_nD= ou C10_nD=  et on a lu: " << m;
      LectureHyperW::Erreur(entreePrinc, "**erreur7 MooneyRivlin3D::LectureDonneesParticulieres (...**");
    }
    // Emptied before it is returned, so the function read next is the one that stands.
    f->Change(nullptr);
    return *f;
  };
  LectureHyperW::Lecture_lignes_nD(entreePrinc, lesFonctionsnD, classe_mr, mots_mr, cible, thermo_dependant);
  // the closing record: a keyword of the block before the closing word is not dropped
  while (flot() >> mot && mot != "fin_parametres_avec_nD_")
    for (LectureHyperW::Mots m = mots_mr; *m != nullptr; ++m)
      if (mot == *m)
        LectureHyperW::Mot_non_lu(entreePrinc, classe_mr, mot);
  // After the nD block the stored-output option is the one keyword of the block still accepted on
  // the record.
  LectureHyperW::Suite(entreePrinc, classe_mr, mots_mr, suite_nD_mr, Nom_comp(MOONEY_RIVLIN_3D));
}

void MooneyRivlin3D::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                 LesFonctions_nD& lesFonctionsnD)
{
  const auto flot = [entreePrinc]() -> std::istream& { return *entreePrinc->flot_donnee; };
  std::string mot;
  // Cleared once here because the readers below just set it. Otherwise a law read again with
  // constants would still be declared temperature dependent.
  thermo_dependant = false;
  // C01, then C10, then K. When all three are constants they share one record; each curve sends
  // the reading on to the next.
  Lecture_coefficient(entreePrinc, lesCourbes1D, "C01=", "C01_thermo_dependant_", "C01", "erreur 1   ",
                      "**erreur2 MooneyRivlin3D::LectureDonneesParticulieres (...**", C01, C01_temperature);
  Lecture_coefficient(entreePrinc, lesCourbes1D, "C10=", "C10_thermo_dependant_", "C10", "erreur 2   ",
                      "**erreur4 MooneyRivlin3D::LectureDonneesParticulieres (...**", C10, C10_temperature);
  Lecture_coefficient(entreePrinc, lesCourbes1D, "K=", "K_thermo_dependant_", "K", "erreur 5   ",
                      "**erreur6 MooneyRivlin3D::LectureDonneesParticulieres (...**", K, K_temperature);
  // the initial shear modulus 2 (C10 + C01) and the bulk modulus must be positive
  if (!C10_temperature && !C01_temperature)
    VerifCoefLoi::Verifie(*entreePrinc, Id_comport(), "C10+C01=", C10 + C01, VerifCoefLoi::STRICTEMENT_POSITIF);
  // A curve cannot be checked this way, having no value until a temperature is known, so the sign
  // of K is verified for a constant alone.
  if (!K_temperature)
    VerifCoefLoi::Verifie(*entreePrinc, Id_comport(), "K=", K, VerifCoefLoi::STRICTEMENT_POSITIF);
  // With a curve for K, Lecture_coefficient has already left the record. Going through Suite as
  // well would act on the next record instead of the one K stood on.
  if (!K_temperature)
    LectureHyperW::Suite(entreePrinc, classe_mr, mots_mr, suite_K_mr, Nom_comp(MOONEY_RIVLIN_3D));

  // ---- volumetric type
  type_potvol = 1;
  // Optional: without the keyword the type stays 1, and nothing is consumed from the record.
  if (LectureHyperW::Contient(entreePrinc, "type_potvol_"))
  {
    flot() >> mot;
    if (mot != "type_potvol_")
    {
      std::cout << "\n erreur en lecture du type de variation volumique, on aurait du lire le mot cle type_potvol_"
                << " suivi d'un nombre entier ";
      LectureHyperW::Erreur(entreePrinc, "**erreur7 MooneyRivlin3D::LectureDonneesParticulieres (...**");
    }
    flot() >> type_potvol;
    // The range matters beyond this reader: Lecture_base_info_loi applies the same limits 1 to 4,
    // so a type added in one place must be added in the other.
    if (flot().fail() || type_potvol < 1 || type_potvol > 4)
    {
      std::cout << "\n erreur en lecture du type de variation volumique: valeur lue: " << type_potvol
                << " , actuellement seule les types 1, 2 ,3 et 4 sont implantes ";
      LectureHyperW::Erreur(entreePrinc, "**erreur8 MooneyRivlin3D::LectureDonneesParticulieres (...**");
    }
    // The slope of K/2 (V-1) is K/2 for each V: K = 100 gives 50 even at V = 1. The slopes of the
    // other types, K log(V)/V^2, K log(V)/V and K (V-1), are zero there. The type is accepted all
    // the same, and the message depends on the print level.
    if (type_potvol == 2 && ParaGlob::NiveauImpression() >= 1)
      std::cout << "\n *** warning: loi MooneyRivlin3D, type_potvol_ 2: le potentiel volumique K/2 (V-1) donne une "
                << "pression constante K/2 quel que soit V, y compris a l'etat initial non deforme ";
    // Called inside this branch because the record has to be examined again after the type. The
    // list passed no longer contains type_potvol_, so a second one is not an accepted
    // continuation.
    LectureHyperW::Suite(entreePrinc, classe_mr, mots_mr, suite_type_mr, Nom_comp(MOONEY_RIVLIN_3D));
  }

  // ---- stiffening term
  avec_courbure = false;
  // Cleared even when avec_courbure_ is absent, so a second reading without stiffening keeps no
  // curve from the first.
  a_temperature.Change(nullptr);
  r_temperature.Change(nullptr);
  if (LectureHyperW::Contient(entreePrinc, "avec_courbure_"))
  {
    flot() >> mot;
    if (mot != "avec_courbure_")
    {
      std::cout << "\n erreur en lecture du mot cle, on aurait du lire le mot cle avec_courbure_"
                << " et on a lue: " << mot;
      LectureHyperW::Erreur(entreePrinc, "**erreur9 MooneyRivlin3D::LectureDonneesParticulieres (...**");
    }
    // a_courbure= must directly follow avec_courbure_ on the same record: no change of record is
    // made between the two.
    flot() >> mot;
    if (mot != "a_courbure=")
    {
      std::cout << "\n erreur en lecture du parametre a, on aurait du lire le mot cle a_courbure="
                << " suivi d'un nombre reel et on a lue: " << mot;
      LectureHyperW::Erreur(entreePrinc, "**erreur10 MooneyRivlin3D::LectureDonneesParticulieres (...**");
    }
    avec_courbure = true;
    // Reads one stiffening parameter, as a curve or a number. It returns true for a curve, which
    // tells the caller that the record is used up; it does not change record itself.
    const auto lit = [&](const char* cle_thermo, const char* nom, const char* label, double& valeur,
                         CourbeLoi& courbe) {
      if (LectureHyperW::Contient(entreePrinc, cle_thermo))
      {
        flot() >> mot;
        if (mot != cle_thermo)
        {
          std::cout << "\n erreur en lecture de la thermodependance de " << nom << ", on aurait du lire le mot cle "
                    << cle_thermo << " suivi du nom d'une courbe de charge ou de la courbe elle meme, et on a lue: "
                    << mot;
          LectureHyperW::Erreur(entreePrinc, label);
        }
        courbe.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
        thermo_dependant = true;
        return true;
      }
      flot() >> valeur;
      // TestComplet can recognise a missing value by its mark but not a misread one, so the bad
      // number has to be caught here.
      if (flot().fail() || !std::isfinite(valeur))
      {
        std::cout << "\n erreur en lecture du parametre " << nom << ", on attendait un nombre reel ";
        LectureHyperW::Erreur(entreePrinc, label);
      }
      return false;
    };
    // With "a_courbure= 94 r_courbure= 1.24" lit reads 94 and returns false, and r_courbure= is
    // taken from the same record. With a curve it returns true, and r_courbure= is looked for on
    // the next one.
    if (lit("a_thermo_dependant_", "a", "**erreur10 MooneyRivlin3D::LectureDonneesParticulieres (...**", a_courbure,
            a_temperature))
      Avance_mr(entreePrinc);
    flot() >> mot;
    if (mot != "r_courbure=")
    {
      std::cout << "\n erreur en lecture du parametre r, on aurait du lire le mot cle r_courbure="
                << " suivi d'un nombre reel et on a lue: " << mot;
      LectureHyperW::Erreur(entreePrinc, "**erreur11 MooneyRivlin3D::LectureDonneesParticulieres (...**");
    }
    // The result is not needed: whichever form r has, the call to Suite that follows deals with
    // the rest of the record.
    lit("r_thermo_dependant_", "r", "**erreur12 MooneyRivlin3D::LectureDonneesParticulieres (...**", r_courbure,
        r_temperature);
    // options after r stay on their record
    LectureHyperW::Suite(entreePrinc, classe_mr, mots_mr, suite_r_mr, Nom_comp(MOONEY_RIVLIN_3D));
  }

  // ---- functions nD
  if (LectureHyperW::Contient(entreePrinc, "avec_nD_"))
    Lecture_fonctions_nD(entreePrinc, lesFonctionsnD);
  else
    for (FonctionLoi* f : {&K_nD, &C01_nD, &C10_nD})
      f->Change(nullptr);

  // ---- stored outputs
  std::string mot_cle = "sortie_post_";
  // When the option has been read its record is finished and is left before the common tail. Being
  // last in the list of continuations, it may follow K, the volumetric type, r or the nD block.
  if (entreePrinc->Lecture_un_parametre_int(0, "MooneyRivlin3D::LectureDonneesParticulieres", 0, 1, mot_cle,
                                            sortie_post))
    Avance_mr(entreePrinc);
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, false);
}

// ------------------------------------------------------------------ printing, completeness

void MooneyRivlin3D::Affiche() const
{
  std::cout << " \n loi de comportement hyper elastique 3D de type mooney rivlin ";
  // Shows the curve's name when there is one, since the number kept beside a curve is not the one
  // in force.
  const auto coef = [](const char* nom, double valeur, const Courbe1D* courbe) {
    if (courbe != nullptr)
      std::cout << " " << nom << " thermo dependant "
                << " courbe " << nom << "=f(T): " << courbe->NomCourbe() << " ";
    else
      std::cout << " " << nom << "= " << valeur << " ";
  };
  coef("C01", C01, C01_temperature.get());
  coef("C10", C10, C10_temperature.get());
  coef("K", K, K_temperature.get());
  std::cout << " type de potentiel= " << type_potvol;
  // The parameters a and r are shown for a law with stiffening alone; without it they may still
  // hold the mark for a value not given.
  if (avec_courbure)
  {
    coef("a", a_courbure, a_temperature.get());
    coef("r", r_courbure, r_temperature.get());
  }
  const auto fct = [](const char* titre, const Fonction_nD* f) {
    if (f == nullptr)
      return;
    std::cout << titre;
    // The name "_" marks a function defined in place. It would tell the reader nothing, so the
    // whole definition is printed; a named function is shown by its name.
    if (f->NomFonction() == "_")
      f->Affiche();
    else
      std::cout << f->NomFonction();
  };
  fct(" fonction nD K_nD: ", K_nD.get());
  fct(" fonction nD C01_nD: ", C01_nD.get());
  fct(" fonction nD C10_nD: ", C10_nD.get());
  Affiche_don_classe_abstraite();
}

int MooneyRivlin3D::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  // Captures ret by reference and can lower it but not raise it, so an incomplete base class
  // result survives. It does not stop at the first omission, and each missing coefficient gets its
  // own message.
  const auto teste = [&](const char* message, double valeur, const Courbe1D* courbe) {
    // The constructor assigns this same constant, so the exact comparison holds. A coefficient
    // given as a curve passes whatever its number is.
    if (courbe == nullptr && valeur == -ConstMath::trespetit)
    {
      std::cout << message << Nom_comp(MOONEY_RIVLIN_3D) << '\n';
      ret = 0;
    }
  };
  teste(" \n le coefficient C01 de la loi de MooneyRivlin n'est pas defini pour la loi ", C01, C01_temperature.get());
  teste(" \n le coefficient C10 de la loi de MooneyRivlin n'est pas defini pour la loi ", C10, C10_temperature.get());
  teste(" \n le coefficient K de la loi de MooneyRivlin n'est pas defini pour la loi ", K, K_temperature.get());
  // Without stiffening a and r are legitimately absent and must not make the law incomplete.
  if (avec_courbure)
  {
    teste(" \n le coefficient a de la courbure de la loi de MooneyRivlin n'est pas defini pour la loi ", a_courbure,
          a_temperature.get());
    teste(" \n le coefficient r de la courbure de la loi de MooneyRivlin n'est pas defini pour la loi ", r_courbure,
          r_temperature.get());
  }
  // The law is printed after the messages so that the user sees the coefficients that were given
  // beside those that are missing.
  if (ret == 0)
    Affiche();
  return ret;
}

void MooneyRivlin3D::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  // An empty answer counts as "o", which gives the short template.
  const std::string rep = lect_return_defaut(false, "o");
  std::ofstream* sortie = entreePrinc.Commande_pointInfo();
  if (sortie != nullptr)
  {
    std::ostream& sort = *sortie;
    sort << "\n# ....................................................................................."
         << "\n# |......  loi de comportement hyper elastique 3D de type mooney rivlin .......    |"
         << "\n# |                   .. trois coefficients C01 et C10  ..                         |"
         << "\n# ....................................................................................."
         << "\n\n#           exemple de definition de loi"
         << "\n   C01= 0.0167    C10= 0.145  K= 100   "
         << "\n#   .. fin de la definition de la loi money rivlin \n";
    if (rep != "o" && rep != "O" && rep != "0")
    {
      sort << "\n# chaque coefficient peut dependre de la temperature, il est alors suivi de son mot cle "
           << "\n# et du nom d'une courbe (ou de la courbe elle meme), ce qui termine la ligne, ex: "
           << "\n#  C01= C01_thermo_dependant_ courbe1 "
           << "\n#  C10= C10_thermo_dependant_ courbe2 "
           << "\n#  K= K_thermo_dependant_ courbe4 "
           << "\n#  C01= 2.   C10= C10_thermo_dependant_ courbe4 "
           << "\n# apres K on peut choisir le potentiel volumique avec le mot cle type_potvol_ suivi du type: "
           << "\n#   type 1: K(1-(1+log(V))/V)  (par defaut) "
           << "\n#   type 2: K/2(V-1)   (pression constante K/2, meme a l'etat initial) "
           << "\n#   type 3: K/2(log(V))^2 "
           << "\n#   type 4: K/2(V-1)^2 "
           << "\n#  par defaut type_potvol_ a la valeur 1 "
           << "\n# on peut ajouter un terme de courbure qui durcit la loi: a positionne la valeur de J1 "
           << "\n# a partir de laquelle la loi se durcit, r controle la courbure du changement de regime, ex: "
           << "\n#   ....  type_potvol_ 2  avec_courbure_ "
           << "\n#      a_courbure= 94 r_courbure= 1.24 "
           << "\n# (a_courbure= et r_courbure= sur la ligne de avec_courbure_), et en fonction de la temperature: "
           << "\n#      a_courbure= a_thermo_dependant_  "
           << "\n#      r_courbure= r_thermo_dependant_  "
           << "\n# les parametres initiaux (ou dependants de la temperature) peuvent etre multiplies par "
           << "\n# des fonctions nD, dans un bloc qui commence sur la ligne des coefficients: "
           << "\n# C01= 0.0167    C10= 0.145  K= 100  avec_nD_ "
           << "\n# K_nD= fct_nD_1 "
           << "\n# C01_nD= fct_nD_2 "
           << "\n# C10_nD= fct_nD_3 "
           << "\n# fin_parametres_avec_nD_ "
           << "\n# enfin on peut demander le stockage, pour le post-traitement, du triplet K C01 C10 "
           << "\n# courant et de la valeur du potentiel, sur la derniere ligne: "
           << "\n#    sortie_post_  1 "
           << "\n# ....................................................................................."
           << "\n# .....................................................................................";
    }
  }
  // The options common to the 3D hyperelastic laws come before those of all the laws. Both calls
  // are made even when no command file is open.
  Info_commande_LoisDeComp_hyper3D(entreePrinc);
  Info_commande_don_LoisDeComp(entreePrinc);
}

// ------------------------------------------------------------------ restart

void MooneyRivlin3D::Ecriture_coefficient(std::ostream& sort, const char* cle, const char* etiquette, double valeur,
                                          Courbe1D* courbe) const
{
  // Must mirror the stream version of Lecture_coefficient: keyword, flag, then value or label and
  // curve. K = 100 gives "K= 0 100 ".
  sort << cle;
  if (courbe != nullptr)
  {
    sort << 1 << etiquette;
    LesCourbes1D::Ecriture_pour_base_info(sort, 1, courbe);
  }
  else
    sort << 0 << " " << valeur << " ";
}

void MooneyRivlin3D::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    // The restart precision is held by a local of this block, so it covers the law's own data and
    // ends before the base class writes.
    GardePrecision garde(sort, ParaGlob::NbdigdoCA());
    // Writes one word in either case, the label followed by the function or a word such as
    // non_K_nD. The reader can thus take exactly one word and decide from it.
    const auto fct = [&](const char* etiquette, const char* sans, Fonction_nD* f) {
      if (f != nullptr)
      {
        sort << " " << etiquette << " ";
        LesFonctions_nD::Ecriture_pour_base_info(sort, 1, f);
      }
      else
        sort << sans;
    };
    // Each coefficient is followed at once by its function, in the order C01, C10, K.
    // Lecture_base_info_loi reads by position, so the two sequences must be changed together.
    Ecriture_coefficient(sort, "\n  C01= ", " fonction_C01_temperature ", C01, C01_temperature.get());
    fct("C01_nD:", " non_C01_nD ", C01_nD.get());
    Ecriture_coefficient(sort, "  C10= ", " fonction_C10_temperature ", C10, C10_temperature.get());
    fct("C10_nD:", " non_C10_nD ", C10_nD.get());
    Ecriture_coefficient(sort, "  K= ", " fonction_K_temperature ", K, K_temperature.get());
    fct("K_nD:", " non_K_nD ", K_nD.get());
    sort << " typ_pot= " << type_potvol << " ";
    sort << " avec_courbure= " << avec_courbure;
    // a and r are written with stiffening alone; the 0 or 1 just before tells the reader whether
    // to expect them.
    if (avec_courbure)
    {
      Ecriture_coefficient(sort, "  a= ", " fonction_a_temperature ", a_courbure, a_temperature.get());
      Ecriture_coefficient(sort, "\n  r= ", " fonction_r_temperature ", r_courbure, r_temperature.get());
    }
    // Placed last in the law's own data, which lets the reader test for this keyword and step back
    // when it is not there.
    sort << " sortie_post= " << sortie_post << " ";
  }
  Ecriture_don_base_info(sort, cas);
}

void MooneyRivlin3D::Lecture_coefficient(std::istream& ent, int cas, LesCourbes1D& lesCourbes1D, const char* cle,
                                         const char* message, const char* attendu, double& valeur,
                                         CourbeLoi& courbe)
{
  std::string mot;
  bool avec_courbe = false;
  // The leading blanks and line breaks of the written keyword are skipped by the extraction, so
  // cle is given bare, "C01=" for what was written as "\n  C01= ".
  ent >> mot >> avec_courbe;
  if (mot != cle)
  {
    std::cout << message << attendu << " et on a lue: " << mot << " "
              << "\n MooneyRivlin3D::Lecture_base_info_loi(..." << std::endl;
    Sortie(1);
  }
  if (avec_courbe)
  {
    // The label before the curve, such as fonction_K_temperature, is passed over without being
    // compared.
    ent >> mot;
    // The curve held until now is given up to the registry's reader, and the member holds what
    // comes back.
    courbe.Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, courbe.Relache()));
  }
  else
  {
    ent >> valeur;
    // The record holds a constant, so a curve from before the restart is dropped; it would
    // otherwise take precedence over the value just read.
    courbe.Change(nullptr);
  }
}

void MooneyRivlin3D::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                           LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    // Takes one word. For "C10_nD:" the function follows and is read; for "non_C10_nD" nothing
    // more belongs to this item and the next coefficient begins.
    const auto fct = [&](const char* etiquette, FonctionLoi& f) {
      ent >> mot;
      if (mot == etiquette)
        f.Change(lesFonctionsnD.Lecture_pour_base_info(ent, cas, f.Relache()));
    };
    Lecture_coefficient(ent, cas, lesCourbes1D, "C01=",
                        "\n erreur en lecture du parametres C01 de la loi de mooney rivlin 3D",
                        " on devait lire C01= avant le premier parametre ", C01, C01_temperature);
    fct("C01_nD:", C01_nD);
    Lecture_coefficient(ent, cas, lesCourbes1D, "C10=",
                        "\n erreur en lecture du parametres C10 de la loi de mooney rivlin 3D",
                        " on devait lire C10= avant le second parametre ", C10, C10_temperature);
    fct("C10_nD:", C10_nD);
    Lecture_coefficient(ent, cas, lesCourbes1D, "K=", "\n erreur en lecture du parametres K de la loi de mooney rivlin 3D",
                        " on devait lire K= avant le second parametre ", K, K_temperature);
    fct("K_nD:", K_nD);
    ent >> mot >> type_potvol;
    // Tested at once, before the type can be used. The stream state is included so that a failure
    // in the coefficients above is caught here too.
    if (!ent || type_potvol < 1 || type_potvol > 4)
    {
      std::cout << "\n erreur en lecture du type de variation volumique: valeur lue: " << type_potvol
                << " , actuellement seule les types 1, 2 ,3 et 4 sont implantes "
                << "\n MooneyRivlin3D::Lecture_base_info_loi(..." << std::endl;
      Sortie(1);
    }
    ent >> mot;
    if (mot != "avec_courbure=")
    {
      std::cout << "\n erreur en lecture du parametres avec_courbure de la loi de mooney rivlin 3D"
                << " on devait lire avec_courbure= et on a lue: " << mot << " "
                << "\n MooneyRivlin3D::Lecture_base_info_loi(..." << std::endl;
      Sortie(1);
    }
    // Read as 0 or 1. It governs how much follows: with 0 the next word is already sortie_post= or
    // the start of the base class's part.
    ent >> avec_courbure;
    if (avec_courbure)
    {
      Lecture_coefficient(ent, cas, lesCourbes1D, "a=",
                          "\n erreur en lecture du parametres a de la loi de mooney rivlin 3D",
                          " on devait lire a= avant le premier parametre ", a_courbure, a_temperature);
      Lecture_coefficient(ent, cas, lesCourbes1D, "r=",
                          "\n erreur en lecture du parametres r de la loi de mooney rivlin 3D",
                          " on devait lire r= avant le premier parametre ", r_courbure, r_temperature);
    }
    // sortie_post: present in the records written since it is kept
    const std::streampos pos = ent.tellg();
    // A trial reading: this word may belong to the law or to what the base class reads next, hence
    // the position kept just before.
    ent >> mot;
    if (mot == "sortie_post=")
      ent >> sortie_post;
    else
    {
      // Reading at the very end of the data sets the failure state, and seekg does nothing on a
      // failed stream, so the state is cleared before the position is restored. The word tried is
      // then available again to the base class.
      ent.clear();
      ent.seekg(pos);
    }
    if (!ent)
    {
      std::cout << "\n erreur en lecture des parametres de la loi de mooney rivlin 3D"
                << "\n MooneyRivlin3D::Lecture_base_info_loi(..." << std::endl;
      Sortie(1);
    }
    // Rebuilt from what was read, as the flag is not in this law's record. The curves of a and r
    // count with stiffening alone, since without it they are not read from the record.
    thermo_dependant = C01_temperature || C10_temperature || K_temperature ||
                       (avec_courbure && (a_temperature || r_temperature));
    // A multiplying function can bring in the temperature by itself: a law with three constant
    // coefficients is still temperature dependent if its K_nD is.
    for (Fonction_nD* f : {K_nD.get(), C01_nD.get(), C10_nD.get()})
      if (f != nullptr && LectureHyperW::Depend_temperature(*f))
        thermo_dependant = true;
  }
  // Called for each value of cas and after the law's own data, in the same order as
  // Ecriture_base_info_loi writes them.
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}
