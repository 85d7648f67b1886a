/*
 * Evaluates the energy C1 F(J1) + C2 log(J2 / 3), where F is the integral of exp(C3 (x - 3)^2)
 * from 3 to J1, plus a volumetric part in V and an optional stiffening term. The command file or a
 * restart record gives the coefficients, as numbers or temperature curves, with optional nD
 * multipliers. Parametres_actuels turns them into the C1_actuel to K_actuel that Potentiel_et_var
 * and Para_loi_actuels use, so it has to run first. F comes from a table kept with the C3 it was
 * built for. Curves, functions and names share one index order: C1, C2, C3, K, then a and r.
 */
#include "laws/hyper_potentials/Hart_Smith3D.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/GardePrecision.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/hyper_potentials/LectureHyperW.h"

namespace {

const char* const hs_classe = "Hart_Smith3D";
const char* const hs_lecture = "Hart_Smith3D::LectureDonneesParticulieres (...**";

// Every keyword of the law's block: one left unread when a record is left is an error.
const char* const hs_mots[] = {"C1=", "C2=", "C3=", "K=", "C1_thermo_dependant_", "C2_thermo_dependant_",
                               "C3_thermo_dependant_", "K_thermo_dependant_", "type_potvol_", "avec_courbure_",
                               "a_courbure=", "r_courbure=", "a_thermo_dependant_", "r_thermo_dependant_",
                               "avec_nD_", "fin_parametres_avec_nD_", "K_nD=", "C1_nD=", "C2_nD=", "C3_nD=",
                               "sortie_post_", nullptr};
// What may still follow on the record, after K, after the type, after r, after the nD
// block and after sortie_post_.
const char* const hs_suite_K[] = {"type_potvol_", "avec_courbure_", "avec_nD_", "sortie_post_",
                                  "type_de_deformation", "permet_affichage_", nullptr};
// These lists are the tails of hs_suite_K: each offset drops one more leading keyword, so +2
// starts at avec_nD_. The array therefore has to keep the order in which the blocks are read, and
// a keyword inserted in it shifts every offset after it.
const char* const* const hs_suite_type = hs_suite_K + 1;
const char* const* const hs_suite_r = hs_suite_K + 2;
const char* const* const hs_suite_nD = hs_suite_K + 3;
const char* const* const hs_suite_post = hs_suite_K + 4;

// Names of the coefficients in the texts, in the order of Hart_Smith3D's index.
const char* const hs_noms[6] = {"C1", "C2", "C3", "K", "a", "r"};

// Being noreturn, it lets the lambda of the nD block end without a return value, and lets the
// reading code count on each test having passed. This holds only as long as LectureHyperW::Erreur
// does not come back.
[[noreturn]] void Hs_erreur(UtilLecture* entreePrinc, const std::string& etiquette)
{
  LectureHyperW::Erreur(entreePrinc, etiquette);
}

std::string Hs_etiquette(const char* numero) { return std::string("**erreur") + numero + " " + hs_lecture; }

}  // namespace

// ------------------------------------------------------------------ construction

Hart_Smith3D::Hart_Smith3D()
    : Hyper_W_gene_3D(HART_SMITH3D, CAT_MECANIQUE, 3, false),
      C1(-ConstMath::trespetit),
      C2(-ConstMath::trespetit),
      C3(-ConstMath::trespetit),
      K(-ConstMath::trespetit)
{
  // The number of values that Para_loi_actuels writes.
  nb_para_loi = 4;
  // Built at once, so that tab_J1, tab_F and C3_table agree from the start and F_J1 has a valid
  // C3_table to compare with.
  Calcul_courbe_evolW_J1(C3);
}

Hart_Smith3D::Hart_Smith3D(const Hart_Smith3D& a)
    : Hyper_W_gene_3D(a),
      C1(a.C1),
      C2(a.C2),
      C3(a.C3),
      K(a.K),
      type_potvol(a.type_potvol),
      avec_courbure(a.avec_courbure),
      a_courbure(a.a_courbure),
      r_courbure(a.r_courbure),
      C3_table(a.C3_table)
{
  nb_para_loi = 4;
  for (int i = 0; i < 6; ++i)
    courbes[i] = a.courbes[i];
  // Four functions for six curves: a and r can follow the temperature but have no nD multiplier.
  for (int i = 0; i < 4; ++i)
    fonctions[i] = a.fonctions[i];
  // The table has to be copied together with C3_table, set in the initialiser list. With C3_table
  // alone, F_J1 would take an unfilled table for a valid one.
  for (int i = 0; i < 51; ++i)
  {
    tab_J1[i] = a.tab_J1[i];
    tab_F[i] = a.tab_F[i];
  }
}

// ------------------------------------------------------------------ table of F

void Hart_Smith3D::Calcul_courbe_evolW_J1(double c3)
{
  // The integration starts at 3, the value of J1 without deformation, so that F is zero there.
  const auto f = [c3](double x) { return std::exp(c3 * (x - 3.) * (x - 3.)); };
  double xi = 3., F = 0.;
  tab_J1[0] = 3.;
  tab_F[0] = 0.;
  // Fifty intervals, hence 51 nodes: thirty of width 0.1 from 3 to 6, then twenty of width 0.2
  // from 6 to 10.
  for (int k = 1; k <= 50; ++k)
  {
    // Each interval is cut into five trapezoids, 5 * 0.02 = 0.1 and then 5 * 0.04 = 0.2, so h has
    // to stay in step with the spacing of tab_J1. As a check, c3 = 0 makes the integrand 1 and F =
    // J1 - 3: 3 at J1 = 6 and 7 at J1 = 10.
    const double h = (k <= 30) ? 0.02 : 0.04;
    for (int s = 0; s < 5; ++s)
    {
      F += h * (f(xi) + f(xi + h)) * 0.5;
      xi += h;
    }
    // the abscissae themselves, free of the sums' round-off
    tab_J1[k] = (k <= 30) ? 3. + 0.1 * k : 6. + 0.2 * (k - 30);
    tab_F[k] = F;
  }
  // Records which c3 the table now stands for; without it F_J1 would rebuild the table at each
  // call or keep an old one.
  C3_table = c3;
}

double Hart_Smith3D::F_J1(double J1)
{
  // Any change of C3_actuel, however small, rebuilds the whole table. A constant C3 costs one
  // build, but a C3 that varies from point to point costs one at each change. The call modifies
  // the object, so evaluations of the same law cannot run at the same time without sharing this
  // table.
  if (C3_actuel != C3_table)
    Calcul_courbe_evolW_J1(C3_actuel);
  // the interval holding J1, the end segments prolonged
  int i = (J1 < 6.) ? static_cast<int>(std::floor((J1 - 3.) / 0.1)) : 30 + static_cast<int>(std::floor((J1 - 6.) / 0.2));
  // J1 = 4.25 gives i = 12, the segment from 4.2 to 4.3, and J1 = 7.5 gives 30 + 7 = 37, from 7.4
  // to 7.6. Round-off can bring J1 just under 3 on an undeformed point, which gives -1 and is
  // brought back to the first segment.
  if (i < 0)
    i = 0;
  // 49 is the last index that has a node after it, and node i + 1 is read below. J1 = 12 gives 60,
  // brought back to 49, so the line through the nodes at 9.8 and 10 is followed beyond the table.
  if (i > 49)
    i = 49;
  const double pente = (tab_F[i + 1] - tab_F[i]) / (tab_J1[i + 1] - tab_J1[i]);
  return tab_F[i] + pente * (J1 - tab_J1[i]);
}

// ------------------------------------------------------------------ potential

void Hart_Smith3D::Potentiel_et_var(int ordre, DeriveesW& w)
{
  const double J1 = J_r(1), J2 = J_r(2);
  const double x = J1 - 3.;
  const double e = std::exp(C3_actuel * x * x);
  // Both terms vanish without deformation, where J1 = J2 = 3. These are plain assignments, so they
  // have to come before the volumetric and stiffening parts are put into the same w.
  w.W = w.W_energie = C1_actuel * F_J1(J1) + C2_actuel * std::log(J2 / 3.);
  // The derivative of F is its integrand, so W1 uses the exponential directly and not the slope of
  // the table.
  w.W1 = C1_actuel * e;
  w.W2 = C2_actuel / J2;
  if (ordre > 1)
  {
    // Chain rule on exp(C3 x^2). With C1 = 1, C3 = 0.01 and J1 = 5, x = 2, e = exp(0.04) = 1.0408
    // and W11 = 2 * 0.01 * 2 * 1.0408 = 0.0416.
    w.W11 = 2. * C1_actuel * C3_actuel * x * e;
    // J1 and J2 appear in separate terms, so this cross derivative is zero.
    w.W12 = 0.;
    w.W22 = -C2_actuel / (J2 * J2);
  }
  if (Permet_affichage() > 4)
  {
    std::cout << (ordre > 1 ? "\n Hart_Smith3D::Potentiel_et_var2(..." : "\n Hart_Smith3D::Potentiel_et_var(...")
              << "\n W_d= " << w.W << ", W_d_J1= " << w.W1 << ", W_d_J2= " << w.W2;
    if (ordre > 1)
      std::cout << ", W_d_J1_2= " << w.W11 << ", W_d_J1_J2= " << w.W12 << ", W_d_J2_2= " << w.W22;
    std::cout << " ";
  }
  // Evaluated whatever ordre is; ordre only decides here whether the second derivative is printed.
  const PotVolumique v = Potentiel_volumique(type_potvol, K_actuel, V);
  if (Permet_affichage() > 4)
  {
    std::cout << "\n W_v= " << v.W_v << ", W_v_J3= " << v.W_v_J3;
    if (ordre > 1)
      std::cout << ", W_v_J3J3= " << v.W_v_J3J3;
    std::cout << ", K_s= " << v.K_s << " ";
  }
  Ajoute_volumique(v, w);
  // the stiffening term is part of the energy reported
  if (avec_courbure)
    Ajoute_courbure(Potentiel_courbure(a_courbure, r_courbure, J1, V), true, w);
}

// ------------------------------------------------------------------ reading

void Hart_Smith3D::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                               LesFonctions_nD& lesFonctionsnD)
{
  // Asked for again at each use and not kept as a reference, because Avance and Suite can move to
  // another record between two reads.
  const auto flot = [entreePrinc]() -> std::istream& { return *entreePrinc->flot_donnee; };
  std::string mot;
  // a block read again starts from the defaults of what it may omit
  type_potvol = 1;
  avec_courbure = false;
  sortie_post = 0;
  // A curve left from an earlier reading would win over a number read now, since
  // Parametres_actuels takes the curve whenever there is one. A leftover function would go on
  // multiplying its coefficient.
  for (auto& c : courbes)
    c.Change(nullptr);
  for (auto& f : fonctions)
    f.Change(nullptr);

  // ---- C1, C2, C3, K: a value, or a curve that ends its record
  static const char* const cles[4] = {"C1=", "C2=", "C3=", "K="};
  static const char* const cles_thermo[4] = {"C1_thermo_dependant_", "C2_thermo_dependant_",
                                             "C3_thermo_dependant_", "K_thermo_dependant_"};
  static const char* const etiq_cle[4] = {"erreur 1   ", "erreur 2   ", "erreur 2   ", "erreur 5   "};
  static const char* const etiq_thermo[4] = {"2", "4", "4", "6"};
  double* const valeurs[4] = {&C1, &C2, &C3, &K};
  // The order C1, C2, C3, K is compulsory. Numbers follow one another on a record, as in "C1= 1.
  // C2= 0.145 C3= 1.e-4 K= 100", while after a curve the next coefficient is looked for on the
  // following record.
  for (int i = 0; i < 4; ++i)
  {
    flot() >> mot;
    if (mot != cles[i])
    {
      std::cout << "\n erreur en lecture du parametre " << hs_noms[i] << ", on attendait la chaine " << cles[i]
                << " et on a lu: " << mot << "\n Hart_Smith3D::LectureDonneesParticulieres  "
                << "(UtilLecture * entreePrinc) " << std::endl;
      Hs_erreur(entreePrinc, etiq_cle[i]);
    }
    // This only asks whether the keyword is on the record. The word is then read and compared, so
    // a keyword that is present but not right behind its label is refused.
    if (LectureHyperW::Contient(entreePrinc, cles_thermo[i]))
    {
      thermo_dependant = true;
      flot() >> mot;
      if (mot != cles_thermo[i])
      {
        std::cout << "\n erreur en lecture de la thermodependance de " << hs_noms[i]
                  << ", on aurait du lire le mot cle " << cles_thermo[i]
                  << " suivi du nom d'une courbe de charge ou de la courbe elle meme ";
        Hs_erreur(entreePrinc, Hs_etiquette(etiq_thermo[i]));
      }
      courbes[i].Change(Lecture_courbe(entreePrinc, lesCourbes1D));
      // K is left out because the call to Suite after the loop deals with what follows K, whether
      // a curve or a number. The curve of r is treated in the same way further down.
      if (i < 3)
        LectureHyperW::Avance(entreePrinc, hs_classe, hs_mots, Nom_comp(HART_SMITH3D));
    }
    else
      *valeurs[i] = LectureHyperW::Nombre(entreePrinc, hs_classe, hs_noms[i]);
  }
  LectureHyperW::Suite(entreePrinc, hs_classe, hs_mots, hs_suite_K, Nom_comp(HART_SMITH3D));

  // ---- volumetric type
  if (LectureHyperW::Contient(entreePrinc, "type_potvol_"))
  {
    flot() >> mot;
    if (mot != "type_potvol_")
    {
      std::cout << "\n erreur en lecture du type de variation volumique, on aurait du lire le mot cle type_potvol_"
                << " suivi d'un nombre entier et on a lue: " << mot;
      Hs_erreur(entreePrinc, Hs_etiquette("7"));
    }
    flot() >> type_potvol;
    // A word that is no integer makes the extraction fail and stores 0, which the lower bound
    // refuses as well. Checking here keeps an unknown type from reaching Potentiel_volumique.
    if (flot().fail() || type_potvol < 1 || type_potvol > 4)
    {
      std::cout << "\n erreur en lecture du type de variation volumique: valeur lue: " << type_potvol
                << " , actuellement seule les types 1, 2 ,3 et 4 sont implantes ";
      Hs_erreur(entreePrinc, Hs_etiquette("8"));
    }
    LectureHyperW::Suite(entreePrinc, hs_classe, hs_mots, hs_suite_type, Nom_comp(HART_SMITH3D));
  }

  // ---- stiffening term: a_courbure= on the record of avec_courbure_
  if (LectureHyperW::Contient(entreePrinc, "avec_courbure_"))
  {
    // Finding the keyword on the record is not enough, it also has to be the next word: anything
    // placed before it is refused.
    flot() >> mot;
    if (mot != "avec_courbure_")
    {
      std::cout << "\n erreur en lecture du mot cle, on aurait du lire le mot cle avec_courbure_"
                << " et on a lue: " << mot;
      Hs_erreur(entreePrinc, Hs_etiquette("9"));
    }
    flot() >> mot;
    if (mot != "a_courbure=")
    {
      std::cout << "\n erreur en lecture du parametre a, on aurait du lire le mot cle a_courbure="
                << " suivi d'un nombre reel et on a lue: " << mot;
      Hs_erreur(entreePrinc, Hs_etiquette("10"));
    }
    // From here on both a and r are required, and a missing one is a read error. TestComplet can
    // therefore leave them out of its test.
    avec_courbure = true;
    if (LectureHyperW::Contient(entreePrinc, "a_thermo_dependant_"))
    {
      thermo_dependant = true;
      flot() >> mot;
      if (mot != "a_thermo_dependant_")
      {
        std::cout << "\n erreur en lecture de la thermodependance de a, on aurait du lire le mot cle a_thermo_dependant_"
                  << " suivi du nom d'une courbe de charge ou de la courbe elle meme, et on a lue: " << mot;
        Hs_erreur(entreePrinc, Hs_etiquette("10"));
      }
      courbes[ia].Change(Lecture_courbe(entreePrinc, lesCourbes1D));
      // After a curve r_courbure= is expected on the next record, after a number on the same one.
      LectureHyperW::Avance(entreePrinc, hs_classe, hs_mots, Nom_comp(HART_SMITH3D));
    }
    else
      a_courbure = LectureHyperW::Nombre(entreePrinc, hs_classe, "a");
    flot() >> mot;
    if (mot != "r_courbure=")
    {
      std::cout << "\n erreur en lecture du parametre r, on aurait du lire le mot cle r_courbure="
                << " suivi d'un nombre reel et on a lue: " << mot;
      Hs_erreur(entreePrinc, Hs_etiquette("11"));
    }
    if (LectureHyperW::Contient(entreePrinc, "r_thermo_dependant_"))
    {
      thermo_dependant = true;
      flot() >> mot;
      if (mot != "r_thermo_dependant_")
      {
        std::cout << "\n erreur en lecture de la thermodependance de r, on aurait du lire le mot cle r_thermo_dependant_"
                  << " suivi du nom d'une courbe de charge ou de la courbe elle meme, et on a lue: " << mot;
        Hs_erreur(entreePrinc, Hs_etiquette("12"));
      }
      courbes[ir].Change(Lecture_courbe(entreePrinc, lesCourbes1D));
    }
    else
      r_courbure = LectureHyperW::Nombre(entreePrinc, hs_classe, "r");
    LectureHyperW::Suite(entreePrinc, hs_classe, hs_mots, hs_suite_r, Nom_comp(HART_SMITH3D));
  }

  // ---- multipliers
  if (LectureHyperW::Contient(entreePrinc, "avec_nD_"))
  {
    // The lambda tells the block reader where the function of each keyword goes. cles_nD follows
    // the index order, so C2_nD= designates fonctions[1]; the user may give the lines in another
    // order or leave some out.
    LectureHyperW::Lecture_bloc_nD(
        entreePrinc, lesFonctionsnD, hs_classe, hs_mots,
        [&](const std::string& cle) -> FonctionLoi& {
          static const char* const cles_nD[4] = {"C1_nD=", "C2_nD=", "C3_nD=", "K_nD="};
          for (int i = 0; i < 4; ++i)
            if (cle == cles_nD[i])
              return fonctions[i];
          std::cout << "\n erreur en lecture de la dependance a une fonction nD des coefficients, on aurait du lire "
                    << " le mot cle  K_nD= ou C1_nD= ou C2_nD=  ou C3_nD= et on a lu: " << cle;
          Hs_erreur(entreePrinc, Hs_etiquette("7"));
        },
        thermo_dependant);
    LectureHyperW::Suite(entreePrinc, hs_classe, hs_mots, hs_suite_nD, Nom_comp(HART_SMITH3D));
  }

  // ---- post-processing flag
  std::string cle_post("sortie_post_");
  // Looked for after the optional blocks, so sortie_post_ has to be placed behind them in the
  // data.
  if (entreePrinc->Lecture_un_parametre_int(0, "Hart_Smith3D::LectureDonneesParticulieres", 0, 1, cle_post,
                                            sortie_post))
    LectureHyperW::Suite(entreePrinc, hs_classe, hs_mots, hs_suite_post, Nom_comp(HART_SMITH3D));

  // Done whichever optional blocks were present. It comes last because type_de_deformation and
  // permet_affichage_ are the words that close the lists of what may follow.
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, false);
}

// ------------------------------------------------------------------ printing, completeness

void Hart_Smith3D::Affiche() const
{
  std::cout << " \n loi de comportement hyper elastique 3D de type Hart Smith  ";
  const double valeurs[6] = {C1, C2, C3, K, a_courbure, r_courbure};
  const auto coef = [&](int i) {
    // A curve takes precedence over the number, as in Parametres_actuels, so what is printed is
    // what the law uses.
    if (courbes[i])
    {
      std::cout << " " << hs_noms[i] << " thermo dependant " << " courbe " << hs_noms[i] << "=f(T): ";
      LectureHyperW::Affiche(courbes[i].get());
    }
    else
      std::cout << " " << hs_noms[i] << "= " << valeurs[i];
  };
  for (int i = 0; i < 4; ++i)
    coef(i);
  std::cout << " type de potentiel= " << type_potvol;
  if (avec_courbure)
  {
    coef(ia);
    coef(ir);
  }
  static const char* const ordre[4] = {"K_nD", "C1_nD", "C2_nD", "C3_nD"};
  // Functions are printed with K first, although K is fourth in the index; place translates one
  // order into the other.
  static const int place[4] = {iK, iC1, iC2, iC3};
  for (int j = 0; j < 4; ++j)
    if (fonctions[place[j]])
    {
      std::cout << " fonction nD " << ordre[j] << ": ";
      LectureHyperW::Affiche(fonctions[place[j]].get());
    }
  Affiche_don_classe_abstraite();
}

int Hart_Smith3D::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  const double valeurs[4] = {C1, C2, C3, K};
  // A coefficient is missing when it has no curve and still holds exactly the value set by the
  // default constructor. The loop does not stop at the first one, so all the missing names are
  // reported together.
  for (int i = 0; i < 4; ++i)
    if (!courbes[i] && valeurs[i] == -ConstMath::trespetit)
    {
      std::cout << " \n le coefficient " << hs_noms[i] << " de la loi de Hart Smith n'est pas defini pour la loi "
                << Nom_comp(Id_comport()) << "\n";
      ret = 0;
    }
  // The law is also printed when the refusal comes from LoiAbstraiteGeneral alone.
  if (ret == 0)
    Affiche();
  return ret;
}

double Hart_Smith3D::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*) { return 6. * C1; }


// ------------------------------------------------------------------ template

void Hart_Smith3D::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(true, "o");
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  // Without an output stream only the law's own text is skipped; the two calls that close the
  // method are made in both cases.
  if (p != nullptr)
  {
    std::ostream& sort = *p;
    const char* const tirets = "\n# ----------------------------------------------------------------------------------";
    sort << tirets << "\n# |......  loi de comportement hyper elastique 3D de type Hart-Smith    .......    |"
         << "\n# |                   .. quatre coefficients C1, C2, C3 et K  ..                   |" << tirets
         << "\n\n#           exemple de definition de loi"
         << "\n   C1= 1.    C2= 0.145  C3= 1.e-4  K= 100   "
         << "\n#   .. fin de la definition de la loi Hart Smith \n";
    if (rep != "o" && rep != "O" && rep != "0")
    {
      sort << tirets
           << "\n#  un ou plusieurs coefficients peuvent dependre de la temperature, ex: "
           << "\n#  C1= C1_thermo_dependant_ courbe1 "
           << "\n#  C2= C2_thermo_dependant_ courbe2 "
           << "\n#  C3= C3_thermo_dependant_ courbe3 "
           << "\n#  K= K_thermo_dependant_ courbe4 "
           << "\n#  apres chaque courbe on passe a la ligne suivante, apres une valeur fixe on continue sur la "
           << "\n#  meme ligne, ex: "
           << "\n#  C1= 1.  C2= 0.145 C3= C3_thermo_dependant_ courbe4 "
           << "\n#  K= K_thermo_dependant_ courbe4 "
           << tirets
           << "\n#  type_potvol_ suivi d'un entier, a la fin de la ligne, choisit le potentiel volumique: "
           << "\n#  1: K(1-(1+log(V))/V) (par defaut), 2: K/2(V-1), 3: K/2(log(V))^2, 4: K/2(V-1)^2 "
           << tirets
           << "\n#  avec_courbure_ ajoute un terme qui raidit la loi a partir d'une valeur de J1 fixee par a, "
           << "\n#  r controlant la courbure du changement de regime, ex: "
           << "\n#   C1= 1.    C2= 0.145  C3= 1.e-4  K= 100  type_potvol_ 2  avec_courbure_ "
           << "\n#      a_courbure= 94 r_courbure= 1.24 "
           << "\n#  a et r peuvent dependre de la temperature: "
           << "\n#      a_courbure= a_thermo_dependant_  "
           << "\n#      r_courbure= r_thermo_dependant_  "
           << tirets
           << "\n#  les coefficients (fixes ou dependant de la temperature) peuvent etre multiplies par des "
           << "\n#  fonctions nD, introduites par avec_nD_ a la fin de la ligne, une par ligne, la liste se "
           << "\n#  terminant par fin_parametres_avec_nD_, ex: "
           << "\n# C1= 1.    C2= 0.145  C3= 1.e-4  K= 100   avec_nD_ "
           << "\n# K_nD= fct_nD_1 "
           << "\n# C1_nD= fct_nD_2 "
           << "\n# C3_nD= fct_nD_3 "
           << "\n# fin_parametres_avec_nD_ "
           << "\n#  les fonctions multiplient les valeurs initiales (ou issues de la temperature); la loi "
           << "\n#  obtenue n'est alors plus forcement hyperelastique "
           << tirets
           << "\n#  sortie_post_ suivi de 1 (0 par defaut) stocke le potentiel et le quadruplet K C1 C2 C3 "
           << "\n#  pour le post-traitement (.CVisu); c'est le dernier mot cle des donnees de la loi, ex: "
           << "\n#    sortie_post_  1 " << tirets;
    }
    sort << std::endl;
  }
  Info_commande_LoisDeComp_hyper3D(entreePrinc);
  Info_commande_don_LoisDeComp(entreePrinc);
}

// ------------------------------------------------------------------ restart

void Hart_Smith3D::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  // The law's own block is written for case 1 only, whereas the common data after it are written
  // for each case. Lecture_base_info_loi keeps the same split and the same order.
  if (cas == 1)
  {
    GardePrecision garde(sort, ParaGlob::NbdigdoCA());
    const double valeurs[6] = {C1, C2, C3, K, a_courbure, r_courbure};
    static const char* const etiquettes[6] = {"\n  C1= ", "  C2= ", "  C3= ", "  K= ", "  a= ", "\n  r= "};
    const auto coef = [&](int i) {
      sort << etiquettes[i];
      // A constant C1 = 1 without a function gives "C1= 0 1 non_C1_nD"; a curve gives the flag 1,
      // the word fonction_C1_temperature and the curve. For the first four coefficients a word
      // about the function is written even when there is none, because the reader always takes one
      // there.
      if (courbes[i])
      {
        sort << 1 << " fonction_" << hs_noms[i] << "_temperature ";
        LesCourbes1D::Ecriture_pour_base_info(sort, cas, courbes[i].get());
      }
      else
        sort << 0 << " " << valeurs[i] << " ";
      if (i < 4)
      {
        if (fonctions[i])
        {
          sort << " " << hs_noms[i] << "_nD: " << " ";
          LesFonctions_nD::Ecriture_pour_base_info(sort, cas, fonctions[i].get());
        }
        else
          sort << " non_" << hs_noms[i] << "_nD ";
      }
    };
    for (int i = 0; i < 4; ++i)
      coef(i);
    sort << " typ_pot= " << type_potvol << " ";
    sort << " avec_courbure= " << avec_courbure;
    // a and r are in the record only when the term is active; the flag written just before tells
    // the reader whether to expect them.
    if (avec_courbure)
    {
      coef(ia);
      coef(ir);
    }
    LectureHyperW::Ecrit_sortie_post(sort, sortie_post);
  }
  Ecriture_don_base_info(sort, cas);
}

void Hart_Smith3D::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                         LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    double* const valeurs[6] = {&C1, &C2, &C3, &K, &a_courbure, &r_courbure};
    // The words of etiquettes in Ecriture_base_info_loi without their blanks and line ends, which
    // the extraction skips. Changing a label means changing it in both places.
    static const char* const labels[6] = {"C1=", "C2=", "C3=", "K=", "a=", "r="};
    static const char* const messages[6] = {
        "\n erreur en lecture du parametres C1 de la loi de Hart Smith  3D"
        " on devait lire C1= avant le premier parametre ",
        "\n erreur en lecture du parametres C2 de la loi de Hart Smith 3D"
        " on devait lire C2= avant le second parametre ",
        "\n erreur en lecture du parametres C3 de la loi de Hart Smith 3D"
        " on devait lire C3= avant le second parametre ",
        "\n erreur en lecture du parametres K de la loi de Hart Smith 3D"
        " on devait lire K= avant le second parametre ",
        "\n erreur en lecture du parametres a de la gestion eventuelle de courbure de la loi de Hart Smith  3D"
        " on devait lire a= avant le premier parametre ",
        "\n erreur en lecture du parametres r de la gestion eventuelle de courbure de la loi de Hart Smith  3D"
        " on devait lire r= avant le premier parametre "};
    const auto coef = [&](int i) {
      bool courbe = false;
      ent >> mot;
      KV_VERIF(mot == labels[i], messages[i] << " et on a lue: " << mot << " "
                                             << "\n Hart_Smith3D::Lecture_base_info_loi(..." << std::endl);
      // Without boolalpha, extraction into a bool accepts 0 or 1 only. Another number sets
      // failbit, and the reads that follow then fail too.
      ent >> courbe;
      if (courbe)
      {
        // Passes over the word fonction_..._temperature, which is not checked.
        ent >> mot;
        courbes[i].Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, courbes[i].Relache()));
        thermo_dependant = true;
      }
      else
      {
        ent >> *valeurs[i];
        // Drops a curve held before the restart, which would otherwise be used in place of the
        // number just read.
        courbes[i].Change(nullptr);
      }
      if (i < 4)
      {
        ent >> mot;
        // The colon is part of the word compared. Any other word, such as non_C1_nD, counts as no
        // function.
        if (mot == std::string(hs_noms[i]) + "_nD:")
        {
          fonctions[i].Change(lesFonctionsnD.Lecture_pour_base_info(ent, cas, fonctions[i].Relache()));
          // A multiplier that depends on the temperature makes the whole law thermo-dependent,
          // even when its coefficients are plain numbers.
          if (LectureHyperW::Depend_temperature(*fonctions[i].get()))
            thermo_dependant = true;
        }
        else
          fonctions[i].Change(nullptr);
      }
    };
    for (int i = 0; i < 4; ++i)
      coef(i);
    // The label typ_pot= is passed over; the type is held to the same range as in the command
    // file.
    ent >> mot >> type_potvol;
    KV_VERIF(!ent.fail() && type_potvol >= 1 && type_potvol <= 4,
             "\n erreur en lecture du type de variation volumique: valeur lue: "
                 << type_potvol << " , actuellement seule les types 1, 2 ,3 et 4 sont implantes "
                 << "\n Hart_Smith3D::Lecture_base_info_loi(..." << std::endl);
    ent >> mot;
    KV_VERIF(mot == "avec_courbure=", "\n erreur en lecture de l'indicateur de courbure de la loi de Hart Smith 3D"
                                          << " on devait lire avec_courbure= et on a lue: " << mot << " "
                                          << "\n Hart_Smith3D::Lecture_base_info_loi(..." << std::endl);
    ent >> avec_courbure;
    if (avec_courbure)
    {
      coef(ia);
      coef(ir);
    }
    else
    {
      // Without the stiffening term nothing may remain of earlier curves for a and r, just as
      // after a new reading of the command file.
      courbes[ia].Change(nullptr);
      courbes[ir].Change(nullptr);
    }
    LectureHyperW::Lit_sortie_post(ent, sortie_post);
    KV_VERIF(!ent.fail(), "\n *** erreur en lecture des parametres de la loi HART_SMITH3D "
                              << "\n Hart_Smith3D::Lecture_base_info_loi(..." << std::endl);
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ coefficients in force

void Hart_Smith3D::Parametres_actuels()
{
  double* const actuels[4] = {&C1_actuel, &C2_actuel, &C3_actuel, &K_actuel};
  const double lus[4] = {C1, C2, C3, K};
  // The temperature pointed to is used when there is one, otherwise temperature_tdt.
  const double T = temperature != nullptr ? *temperature : temperature_tdt;
  const bool affiche = Permet_affichage() > 4;
  // Each call starts again from the curve or from the number read, so the multipliers below do not
  // build up: C1 = 1 with a function worth 1.5 gives 1.5 at every call, not 2.25 at the second.
  for (int i = 0; i < 4; ++i)
  {
    *actuels[i] = courbes[i] ? courbes[i]->Valeur(T) : lus[i];
    if (affiche && courbes[i])
      std::cout << "\n " << hs_noms[i] << "(T)= " << *actuels[i] << " ";
  }
  // Unlike the four others, a and r have no separate current value. The curve's result overwrites
  // the member, which Potentiel_et_var reads directly, so the member holds the value at the last
  // temperature computed.
  if (avec_courbure)
  {
    if (courbes[ia])
      a_courbure = courbes[ia]->Valeur(T);
    if (courbes[ir])
      r_courbure = courbes[ir]->Valeur(T);
  }
  static const int ordre[4] = {iK, iC1, iC2, iC3};
  // Has to be done before the loop: the functions are evaluated with liste_save, which would
  // otherwise still designate the state of another point.
  liste_save.front() = saveResul_en_cours;
  for (int j : ordre)
    if (fonctions[j])
    {
      // The first component of the result is copied into f at once, so nothing refers to that
      // result when the next function is evaluated.
      const double f = (*Loi_comp_Valeur_FnD_Evoluee(fonctions[j].get(), 1, impli_en_cours, expli_en_cours,
                                                     umat_cont_en_cours, nullptr, nullptr, &liste_save))(1);
      // Tested before the product, while the coefficient still holds its own value. With K = 100
      // and f = 0.5 the product gives K_actuel = 50.
      Verifie_fini(f, "la valeur d'une fonction nD d'un coefficient");
      *actuels[j] *= f;
    }
}

void Hart_Smith3D::Para_loi_actuels(Vecteur& p) const
{
  // K comes first here, unlike in the index, so a position in p cannot be used as an index into
  // courbes or fonctions. p needs at least four components, and the values are those of the last
  // call of Parametres_actuels.
  p(1) = K_actuel;
  p(2) = C1_actuel;
  p(3) = C2_actuel;
  p(4) = C3_actuel;
}
