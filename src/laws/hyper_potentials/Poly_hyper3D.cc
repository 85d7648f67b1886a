/*
 * Implements a hyperelastic law whose deviatoric potential is a polynomial in X = J_r(1) - 3 and Y
 * = J_r(2) - 3, the sum of Ckl X^k Y^l for 1 <= k + l <= degre, completed by a volumetric term and
 * an optional stiffening term. Reading or restart sizes the coefficient tables from the degree,
 * then fills them in one shared order: by total degree, then by rising k. At a point,
 * Parametres_actuels must run first to put curves and nD factors into the current coefficients,
 * from which Potentiel_et_var computes the potential and its derivatives. The restart writer and
 * reader must match word for word.
 */
#include "laws/hyper_potentials/Poly_hyper3D.h"

#include <cctype>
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

const char* const ph_classe = "Poly_hyper3D";
const char* const ph_methode = "\n Poly_hyper3D::LectureDonneesParticulieres(...  ";

// The fixed keywords of the law's block; those of the coefficients are recognised by form.
const char* const ph_mots_fixes[] = {"degre_maxi=", "K=", "K_thermo_dependant_", "type_potvol_",
                                     "avec_courbure_", "a_courbure=", "r_courbure=", "a_thermo_dependant_",
                                     "r_thermo_dependant_", "avec_nD_", "fin_parametres_avec_nD_", "K_nD=",
                                     "sortie_post_", nullptr};
// What may still follow on the record, after K, after the type, after r, after the nD
// block and after sortie_post_.
const char* const ph_suite_K[] = {"type_potvol_", "avec_courbure_", "avec_nD_", "sortie_post_",
                                  "type_de_deformation", "permet_affichage_", nullptr};
// The four lists are tails of ph_suite_K and share its closing null, so its entries must stay in
// the order in which the options are read. An entry inserted there shifts these offsets: offset 1,
// for instance, drops type_potvol_ and keeps what may follow it.
const char* const* const ph_suite_type = ph_suite_K + 1;
const char* const* const ph_suite_r = ph_suite_K + 2;
const char* const* const ph_suite_nD = ph_suite_K + 3;
const char* const* const ph_suite_post = ph_suite_K + 4;

// The keywords a record left may not hold unread: the fixed ones, then those of the
// coefficients of the degree being read (rebuilt by Ph_mots).
struct Ph_liste
{
  // Owns the characters that part of mots points to. A Ph_liste must therefore not be copied
  // member by member: the pointers of the copy would still aim at the strings of the source.
  std::vector<std::string> textes;
  std::vector<const char*> mots;
};

// For degree 1 the words built are C01=, C01_thermo_dependant_ and C_01_nD=, then the same three
// for C10; degree 2 adds those of C02, C11 and C20.
Ph_liste Ph_mots(int degre)
{
  Ph_liste l;
  for (int d = 1; d <= degre; ++d)
    for (int k = 0; k <= d; ++k)
    {
      const std::string c = "C" + std::to_string(k) + std::to_string(d - k);
      l.textes.push_back(c + "=");
      l.textes.push_back(c + "_thermo_dependant_");
      l.textes.push_back("C_" + std::to_string(k) + std::to_string(d - k) + "_nD=");
    }
  for (const char* const* m = ph_mots_fixes; *m != nullptr; ++m)
    l.mots.push_back(*m);
  // Pointers are taken only once textes is complete, because a push_back that reallocates would
  // move the strings and leave earlier c_str() results dangling.
  for (const std::string& t : l.textes)
    l.mots.push_back(t.c_str());
  // Closes the list with a null pointer, like the constant arrays above, since the list is handed
  // on as a bare pointer without a length.
  l.mots.push_back(nullptr);
  // The local is built in place or moved out; in both cases the strings keep their addresses and
  // the pointers in mots stay valid.
  return l;
}

std::string Ph_etiquette(const char* numero)
{
  return std::string("**erreur") + numero + " Poly_hyper3D::LectureDonneesParticulieres (...**";
}

}  // namespace

// ------------------------------------------------------------------ construction

Poly_hyper3D::Poly_hyper3D()
    : Hyper_W_gene_3D(POLY_HYPER3D, CAT_MECANIQUE, 3, false), K(-ConstMath::trespetit), K_actuel(-ConstMath::trespetit)
{
  // Only K is counted while no degree is known; reading, restart and copy set this to 1 plus the
  // number of coefficients.
  nb_para_loi = 1;
}

// The current coefficients restart from the parameters as read, not from the last computation of
// the source, so a copy needs Parametres_actuels before its potential is used.
Poly_hyper3D::Poly_hyper3D(const Poly_hyper3D& a)
    : Hyper_W_gene_3D(a),
      degre(a.degre),
      K(a.K),
      tab_Cij(a.tab_Cij),
      tab_Cij_actuel(a.tab_Cij),
      tab_Cij_temperature(a.tab_Cij_temperature),
      tab_Cij_nD(a.tab_Cij_nD),
      K_temperature(a.K_temperature),
      K_nD(a.K_nD),
      type_potvol(a.type_potvol),
      avec_courbure(a.avec_courbure),
      a_courbure(a.a_courbure),
      r_courbure(a.r_courbure),
      a_temperature(a.a_temperature),
      r_temperature(a.r_temperature),
      K_actuel(a.K)
{
  nb_para_loi = 1 + static_cast<int>(tab_Cij.size());
}

// Total degree d has d + 1 coefficients, so degrees 1 to n give (n + 1)(n + 2)/2 - 1, the 1 taken
// off being the constant term. For n = 2 that is 5 (C01 C10 C02 C11 C20), for n = 3 it is 9.
void Poly_hyper3D::Dimensionne(int n)
{
  degre = n;
  const std::size_t nb = static_cast<std::size_t>((n + 1) * (n + 2) / 2 - 1);
  // The value -trespetit marks a coefficient that was not given; TestComplet looks for exactly
  // this value.
  tab_Cij.assign(nb, -ConstMath::trespetit);
  tab_Cij_actuel.assign(nb, -ConstMath::trespetit);
  // Emptied before being sized so that every entry is a null curve; resize alone would keep the
  // former curves when the size does not grow.
  tab_Cij_temperature.clear();
  tab_Cij_temperature.resize(nb);
  // Left empty rather than filled with nulls: an empty table means that the law has no nD block,
  // and the printing and the restart writer test for that.
  tab_Cij_nD.clear();
}

std::string Poly_hyper3D::Nom_coef(int k, int l) { return "C" + std::to_string(k) + std::to_string(l) + "="; }

// A negative exponent gives 0, which suits a derivative term that has vanished, and m = 0 gives 1
// even when x is 0.
double Poly_hyper3D::PuissPoten(double x, int m)
{
  if (m < 0)
    return 0.;
  double p = 1.;
  for (int i = 0; i < m; ++i)
    p *= x;
  return p;
}

// ------------------------------------------------------------------ potential

void Poly_hyper3D::Potentiel_et_var(int ordre, DeriveesW& w)
{
  // In the undeformed state both invariants are 3, so X = Y = 0: W is then 0, W1 reduces to C10
  // and W2 to C01, whatever the degree.
  const double X = J_r(1) - 3., Y = J_r(2) - 3.;
  // Entry m holds the power m, so the tables need degre + 1 entries, which the limit degre_max on
  // reading bounds. Entry 0 is set by hand so that a zero X or Y still has 1 as its power 0.
  puiss_X[0] = puiss_Y[0] = 1.;
  for (int m = 1; m <= degre; ++m)
  {
    puiss_X[m] = puiss_X[m - 1] * X;
    puiss_Y[m] = puiss_Y[m - 1] * Y;
  }
  double W = 0., W1 = 0., W2 = 0., W11 = 0., W12 = 0., W22 = 0.;
  // Runs through the coefficients in storage order, so these two loops must stay the same as those
  // that read them: i = 0 is C01, 1 is C10, 2 is C02.
  int i = 0;
  for (int d = 1; d <= degre; ++d)
    for (int k = 0; k <= d; ++k, ++i)
    {
      const int l = d - k;
      const double c = tab_Cij_actuel[i];
      W += c * puiss_X[k] * puiss_Y[l];
      // The tests on k and l keep the power index from becoming negative. For d = 2 and k = 1 the
      // term is c X Y: W1 gains c Y, W2 gains c X and W12 gains c, while W11 and W22 gain nothing.
      if (k >= 1)
        W1 += c * k * puiss_X[k - 1] * puiss_Y[l];
      if (l >= 1)
        W2 += c * l * puiss_X[k] * puiss_Y[l - 1];
      if (ordre > 1)
      {
        if (k >= 2)
          W11 += c * k * (k - 1) * puiss_X[k - 2] * puiss_Y[l];
        if (k >= 1 && l >= 1)
          W12 += c * k * l * puiss_X[k - 1] * puiss_Y[l - 1];
        if (l >= 2)
          W22 += c * l * (l - 1) * puiss_X[k] * puiss_Y[l - 2];
      }
    }
  // The fields of w are assigned here and not added to, so this must come before Ajoute_volumique
  // and Ajoute_courbure. When ordre is 1 the three second derivatives go out as 0.
  w.W = w.W_energie = W;
  w.W1 = W1;
  w.W2 = W2;
  w.W11 = W11;
  w.W12 = W12;
  w.W22 = W22;
  const bool affiche = Permet_affichage() > 4;
  if (affiche)
  {
    std::cout << (ordre > 1 ? "\n Poly_hyper3D::Potentiel_et_var2(..." : "\n Poly_hyper3D::Potentiel_et_var((...")
              << "\n W_d= " << W << ", W_d_J1= " << W1 << ", W_d_J2= " << W2;
    if (ordre > 1)
      std::cout << ", W_d_J1_2= " << W11 << ", W_d_J1_J2= " << W12 << ", W_d_J2_2= " << W22;
  }
  const PotVolumique v = Potentiel_volumique(type_potvol, K_actuel, V);
  if (affiche)
  {
    std::cout << "\n W_v= " << v.W_v << ", W_v_J3= " << v.W_v_J3;
    if (ordre > 1)
      std::cout << ", W_v_J3J3= " << v.W_v_J3J3;
    std::cout << ", K_s= " << v.K_s;
  }
  Ajoute_volumique(v, w);
  // the stiffening term is left out of the energy reported
  if (avec_courbure)
    Ajoute_courbure(Potentiel_courbure(a_courbure, r_courbure, J_r(1), V), false, w);
}

// ------------------------------------------------------------------ reading

void Poly_hyper3D::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                               LesFonctions_nD& lesFonctionsnD)
{
  // Looks up flot_donnee at each use instead of keeping a reference, so that the reading follows
  // the pointer if it changes when a new record is fetched.
  const auto flot = [entreePrinc]() -> std::istream& { return *entreePrinc->flot_donnee; };
  std::string mot;
  // a block read again starts from the defaults of what it may omit
  type_potvol = 1;
  avec_courbure = false;
  sortie_post = 0;
  K_temperature.Change(nullptr);
  K_nD.Change(nullptr);
  a_temperature.Change(nullptr);
  r_temperature.Change(nullptr);

  // ---- degree
  flot() >> mot;
  // The degree has to come first: it sizes the tables and decides which coefficient keywords are
  // expected after it.
  if (mot != "degre_maxi=")
  {
    std::cout << "\n erreur en lecture du parametre degre_maxi, on attendait la chaine degre_maxi= et on a lu: "
              << mot << ph_methode;
    LectureHyperW::Erreur(entreePrinc, "erreur 1   ");
  }
  int n = 0;
  flot() >> n;
  // An unreadable number leaves n at 0, so the message then shows 0 as the value read.
  if (flot().fail() || n < 1)
  {
    std::cout << "\n erreur en lecture du parametre degre_maxi,  on a lu: " << n
              << " qui est plus petit que 1 !! , le minimum c'est 1. " << ph_methode;
    LectureHyperW::Erreur(entreePrinc, "erreur 2   ");
  }
  if (n > degre_max)
  {
    std::cout << "\n erreur en lecture du parametre degre_maxi,  on a lu: " << n << " qui est plus grand que "
              << degre_max << " !! , le maximum c'est " << degre_max << ". " << ph_methode;
    LectureHyperW::Erreur(entreePrinc, "erreur 2   ");
  }
  // Every table below is indexed on this size, and the call also drops the curves and nD functions
  // of a former reading of the block.
  Dimensionne(n);
  // Must live until the end of the method, since mots is only a pointer into its vector.
  const Ph_liste liste = Ph_mots(n);
  const LectureHyperW::Mots mots = liste.mots.data();

  // ---- the coefficients row by row: a value, or a curve that ends its record
  const auto parametre = [&](const std::string& nom_thermo, double& valeur, CourbeLoi& courbe,
                             const std::string& etiquette, const std::string& message) -> bool {
    // Contient tells that the keyword is on the record, not that it comes next, hence the
    // comparison after the word is read. On the curve path valeur is left as it was, and the curve
    // takes precedence wherever both could be used.
    if (LectureHyperW::Contient(entreePrinc, nom_thermo.c_str()))
    {
      thermo_dependant = true;
      flot() >> mot;
      if (mot != nom_thermo)
      {
        std::cout << message;
        LectureHyperW::Erreur(entreePrinc, etiquette);
      }
      courbe.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
      return true;
    }
    // The name passed for messages is the part before the first underscore: C01_thermo_dependant_
    // gives C01 and K_thermo_dependant_ gives K.
    valeur = LectureHyperW::Nombre(entreePrinc, ph_classe, nom_thermo.substr(0, nom_thermo.find('_')).c_str());
    return false;
  };
  int i = 0;
  for (int d = 1; d <= n; ++d)
    for (int k = 0; k <= d; ++k, ++i)
    {
      // The order is imposed: for degree 2 the keywords must be C01= C10= C02= C11= C20=, with
      // none left out, and any other word is an error.
      const std::string cle = Nom_coef(k, d - k);
      flot() >> mot;
      if (mot != cle)
      {
        std::cout << "\n erreur en lecture de l'indicateur " << cle << ",  on a lu: " << mot << ph_methode;
        LectureHyperW::Erreur(entreePrinc, "erreur 3   ");
      }
      // Drops the closing = before adding the suffix: C01= becomes C01_thermo_dependant_.
      const std::string thermo = cle.substr(0, cle.size() - 1) + "_thermo_dependant_";
      // True means that a curve was read. A curve ends its record, so the next coefficient is
      // looked for on a new one; after a plain value the reading goes on along the same record.
      if (parametre(thermo, tab_Cij[i], tab_Cij_temperature[i], Ph_etiquette("4"),
                    "\n erreur en lecture de la thermodependance , on aurait du lire le mot cle " + thermo +
                        " suivi du nom d'une courbe de charge ou de la courbe elle meme "))
        LectureHyperW::Avance(entreePrinc, ph_classe, mots, Nom_comp(POLY_HYPER3D));
    }
  // Gives the current values a starting point; an entry given by a curve keeps -trespetit until
  // Parametres_actuels evaluates it.
  tab_Cij_actuel = tab_Cij;

  // ---- K
  flot() >> mot;
  if (mot != "K=")
  {
    std::cout << "\n erreur en lecture du parametre K, on attendait la chaine K= et on a lu: " << mot
              << "\n Poly_hyper3D::LectureDonneesParticulieres  " << "(UtilLecture * entreePrinc) ";
    LectureHyperW::Erreur(entreePrinc, "erreur 5   ");
  }
  // The result is not needed here, because Suite is called after a value and after a curve alike.
  parametre("K_thermo_dependant_", K, K_temperature, Ph_etiquette("6"),
            std::string("\n erreur en lecture de la thermodependance de K, on aurait du lire le mot cle "
                        "K_thermo_dependant_") +
                " suivi du nom d'une courbe de charge ou de la courbe elle meme ");
  LectureHyperW::Suite(entreePrinc, ph_classe, mots, ph_suite_K, Nom_comp(POLY_HYPER3D));

  // ---- volumetric type
  if (LectureHyperW::Contient(entreePrinc, "type_potvol_"))
  {
    // The options have an imposed order. Contient may find the keyword further along the record,
    // and this comparison rejects whatever stands before it.
    flot() >> mot;
    if (mot != "type_potvol_")
    {
      std::cout << "\n erreur en lecture du type de variation volumique, on aurait du lire le mot cle type_potvol_"
                << " suivi d'un nombre entier ";
      LectureHyperW::Erreur(entreePrinc, Ph_etiquette("7"));
    }
    // The number selects the form of the volumetric potential in Potentiel_volumique; the restart
    // reader applies the same range, 1 to 4.
    flot() >> type_potvol;
    if (flot().fail() || type_potvol < 1 || type_potvol > 4)
    {
      std::cout << "\n erreur en lecture du type de variation volumique: valeur lue: " << type_potvol
                << " , actuellement seule les types 1, 2 ,3 et 4 sont implantes ";
      LectureHyperW::Erreur(entreePrinc, Ph_etiquette("8"));
    }
    LectureHyperW::Suite(entreePrinc, ph_classe, mots, ph_suite_type, Nom_comp(POLY_HYPER3D));
  }

  // ---- stiffening term: a_courbure= on the record of avec_courbure_
  if (LectureHyperW::Contient(entreePrinc, "avec_courbure_"))
  {
    flot() >> mot;
    if (mot != "avec_courbure_")
    {
      std::cout << "\n erreur en lecture du mot cle, on aurait du lire le mot cle avec_courbure_"
                << " et on a lue: " << mot;
      LectureHyperW::Erreur(entreePrinc, Ph_etiquette("9"));
    }
    flot() >> mot;
    if (mot != "a_courbure=")
    {
      std::cout << "\n erreur en lecture du parametre a, on aurait du lire le mot cle a_courbure="
                << " suivi d'un nombre reel et on a lue: " << mot;
      LectureHyperW::Erreur(entreePrinc, Ph_etiquette("10"));
    }
    // Set before a and r are read; from here on TestComplet demands both parameters.
    avec_courbure = true;
    if (LectureHyperW::Contient(entreePrinc, "a_thermo_dependant_"))
    {
      thermo_dependant = true;
      flot() >> mot;
      if (mot != "a_thermo_dependant_")
      {
        std::cout << "\n erreur en lecture de la thermodependance de a, on aurait du lire le mot cle a_thermo_dependant_"
                  << " suivi du nom d'une courbe de charge ou de la courbe elle meme, et on a lue: " << mot;
        LectureHyperW::Erreur(entreePrinc, Ph_etiquette("10"));
      }
      a_temperature.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
      // After a curve for a, r_courbure= must be on a following record; after a plain value it
      // stays on the record of a.
      LectureHyperW::Avance(entreePrinc, ph_classe, mots, Nom_comp(POLY_HYPER3D));
    }
    else
      a_courbure = LectureHyperW::Nombre(entreePrinc, ph_classe, "a");
    flot() >> mot;
    if (mot != "r_courbure=")
    {
      std::cout << "\n erreur en lecture du parametre r, on aurait du lire le mot cle r_courbure="
                << " suivi d'un nombre reel et on a lue: " << mot;
      LectureHyperW::Erreur(entreePrinc, Ph_etiquette("11"));
    }
    if (LectureHyperW::Contient(entreePrinc, "r_thermo_dependant_"))
    {
      thermo_dependant = true;
      flot() >> mot;
      if (mot != "r_thermo_dependant_")
      {
        std::cout << "\n erreur en lecture de la thermodependance de r, on aurait du lire le mot cle r_thermo_dependant_"
                  << " suivi du nom d'une courbe de charge ou de la courbe elle meme, et on a lue: " << mot;
        LectureHyperW::Erreur(entreePrinc, Ph_etiquette("12"));
      }
      r_temperature.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
    }
    else
      r_courbure = LectureHyperW::Nombre(entreePrinc, ph_classe, "r");
    // No Avance is needed after a curve for r: Suite is called for both forms and is given the
    // options that may still follow.
    LectureHyperW::Suite(entreePrinc, ph_classe, mots, ph_suite_r, Nom_comp(POLY_HYPER3D));
  }

  // ---- multipliers: C_kl_nD= designates C_kl by its two exponents
  if (LectureHyperW::Contient(entreePrinc, "avec_nD_"))
  {
    // Sized as soon as the block is present, even if it only holds K_nD=. Ecriture_base_info_loi
    // relies on this: it writes K_nD only when this table is not empty. An entry left null means a
    // coefficient without a multiplier.
    tab_Cij_nD.clear();
    tab_Cij_nD.resize(tab_Cij.size());
    // The lambda turns a keyword into the place that will own the function. It returns a reference
    // into tab_Cij_nD, so the table must not change size while the block is being read.
    LectureHyperW::Lecture_bloc_nD(
        entreePrinc, lesFonctionsnD, ph_classe, mots,
        [&](const std::string& cle) -> FonctionLoi& {
          if (cle == "K_nD=")
            return K_nD;
          // The form is exactly 8 characters with one digit per exponent. In C_01_nD= positions 2
          // and 3 give k = 0 and l = 1, and _nD= starts at position 4. The casts are needed
          // because isdigit is undefined for a negative char.
          const bool forme = cle.size() == 8 && cle.compare(0, 2, "C_") == 0 && cle.compare(4, 4, "_nD=") == 0 &&
                             std::isdigit(static_cast<unsigned char>(cle[2])) &&
                             std::isdigit(static_cast<unsigned char>(cle[3]));
          const int k = forme ? cle[2] - '0' : 0, l = forme ? cle[3] - '0' : 0;
          // The sum of the exponents must be a total degree in use: C_00_nD= is refused since
          // there is no constant term, and with degre = 2 so is C_12_nD=, whose sum is 3.
          if (!forme || k + l < 1 || k + l > degre)
          {
            std::cout << "\n erreur en lecture, l'indicateur lue de la fonction nD = " << cle
                      << " n'est pas correct, il devrait etre de la forme  C_IJ_nD= avec I et J un entier  "
                      << " entre 0 et 9 " << " il n'est donc pas utilisable !! ";
            LectureHyperW::Erreur(entreePrinc,
                                  std::string("\n**erreur011** \n") + "Poly_hyper3D::LectureDonneesParticulieres" + "(...");
          }
          // Indice has to follow the storage order of tab_Cij, because Parametres_actuels pairs
          // each function with its coefficient by position alone.
          return tab_Cij_nD[Indice(k, l)];
        },
        thermo_dependant);
    LectureHyperW::Suite(entreePrinc, ph_classe, mots, ph_suite_nD, Nom_comp(POLY_HYPER3D));
  }

  // K plus the coefficients, 6 for degree 2; Para_loi_actuels fills the same number of places.
  nb_para_loi = 1 + static_cast<int>(tab_Cij.size());

  // ---- post-processing flag
  std::string cle_post("sortie_post_");
  // The flag accepts 0 or 1 with 0 as the default, and the rest of the record is checked only when
  // the keyword was read.
  if (entreePrinc->Lecture_un_parametre_int(0, "Poly_hyper3D::LectureDonneesParticulieres", 0, 1, cle_post,
                                            sortie_post))
    LectureHyperW::Suite(entreePrinc, ph_classe, mots, ph_suite_post, Nom_comp(POLY_HYPER3D));

  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, false);
}

// ------------------------------------------------------------------ printing, completeness

void Poly_hyper3D::Affiche() const
{
  std::cout << " \n loi de comportement hyper elastique 3D de type polynomiale en invariants "
            << " degre_maxi_polynome= " << degre;
  int i = 0;
  for (int d = 1; d <= degre; ++d)
    for (int k = 0; k <= d; ++k, ++i)
    {
      std::cout << " " << Nom_coef(k, d - k);
      // The curve is tested first because tab_Cij[i] still holds the mark -trespetit when the
      // coefficient was given by a curve.
      if (tab_Cij_temperature[i])
      {
        std::cout << " thermo dependant " << " courbe f(T): ";
        LectureHyperW::Affiche(tab_Cij_temperature[i].get());
      }
      else
        std::cout << " " << tab_Cij[i];
    }
  const auto param = [](const char* nom, double v, const CourbeLoi& c) {
    if (c)
    {
      std::cout << " " << nom << " thermo dependant " << " courbe " << nom << "=f(T): ";
      LectureHyperW::Affiche(c.get());
    }
    else
      std::cout << " " << nom << "= " << v;
  };
  param("K", K, K_temperature);
  std::cout << " type de potentiel= " << type_potvol;
  if (avec_courbure)
  {
    param("a", a_courbure, a_temperature);
    param("r", r_courbure, r_temperature);
  }
  if (K_nD)
  {
    std::cout << " fonction nD K_nD: ";
    LectureHyperW::Affiche(K_nD.get());
  }
  i = 0;
  // The table is empty when the law has no nD block, so it must be tested before being indexed.
  if (!tab_Cij_nD.empty())
    for (int d = 1; d <= degre; ++d)
      for (int p = 1; p <= d + 1; ++p, ++i)
        if (tab_Cij_nD[i])
        {
          // The pair printed is the total degree and the rank in its group, p = k + 1, not the two
          // exponents: C_2_1 stands for C02 and C_2_3 for C20. The restart uses the same pair.
          std::cout << " fonction nD C_" << d << "_" << p << " ";
          LectureHyperW::Affiche(tab_Cij_nD[i].get());
        }
  Affiche_don_classe_abstraite();
}

// Goes through every parameter without stopping at the first gap, so that all the missing ones are
// reported, then prints the law once if something was lacking.
int Poly_hyper3D::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  int i = 0;
  for (int d = 1; d <= degre; ++d)
    for (int k = 0; k <= d; ++k, ++i)
      if (!tab_Cij_temperature[i] && tab_Cij[i] == -ConstMath::trespetit)
      {
        const std::string nom = Nom_coef(k, d - k);
        std::cout << " \n le coefficient " << nom.substr(0, nom.size() - 1)
                  << " de la loi Poly_hyper3D n'est pas defini pour la loi " << Nom_comp(Id_comport()) << "\n";
        ret = 0;
      }
  // With no degree read the loops above do nothing and would report no gap, so this case needs its
  // own test.
  if (degre == 0)
    ret = 0;
  if (!K_temperature && K == -ConstMath::trespetit)
  {
    std::cout << " \n le coefficient " << "K" << " de la loi Poly_hyper3D n'est pas defini pour la loi "
              << Nom_comp(Id_comport()) << "\n";
    ret = 0;
  }
  // a and r are demanded only with the stiffening term, since they are not used without it.
  if (avec_courbure)
  {
    if (!a_temperature && a_courbure == -ConstMath::trespetit)
    {
      std::cout << " \n le coefficient de courbure a (loi de Hart Smith + raidissement) n'est pas defini pour la loi "
                << Nom_comp(Id_comport()) << "\n";
      ret = 0;
    }
    if (!r_temperature && r_courbure == -ConstMath::trespetit)
    {
      std::cout << " \n le coefficient de courbure r (loi de Hart Smith + raidissement) n'est pas defini pour la loi "
                << Nom_comp(Id_comport()) << "\n";
      ret = 0;
    }
  }
  if (ret == 0)
    Affiche();
  return ret;
}

double Poly_hyper3D::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  // With no degree read tab_Cij is empty and must not be indexed. Only the degree 1 terms matter
  // here, as the higher ones add nothing to the first derivatives in the undeformed state.
  if (degre < 1)
    return 0.;
  return 6. * (tab_Cij[Indice(1, 0)] + tab_Cij[Indice(0, 1)]);
}


// ------------------------------------------------------------------ template

void Poly_hyper3D::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(true, "o");
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  // Without an output stream the law's own text is skipped, but the framework's two calls at the
  // end are still made.
  if (p != nullptr)
  {
    std::ostream& sort = *p;
    const char* const tirets = "\n# ----------------------------------------------------------------------------------";
    sort << tirets << "\n# |... loi de comportement hyper elastique 3D de type polynomiale en invariants .. |"
         << "\n# |                   .. coefficients de type Cij  ..                              |" << tirets
         << "\n\n#           exemple de definition de loi"
         << "\n   degre_maxi= 2 C01= 0.0167 C10= 0.145 C02= 0.0167 C11= 0.145 C20= 0.0167  K= 100   "
         << "\n#   .. fin de la definition de la loi polynomiale \n";
    // The answers o, O and 0 give the short example alone; any other answer adds the detailed one.
    if (rep != "o" && rep != "O" && rep != "0")
    {
      sort << tirets
           << "\n#  les coefficients sont donnes groupe par groupe, le degre 1 d'abord (C01 C10), puis le degre 2 "
           << "\n#  (C02 C11 C20) etc., et tous doivent etre presents; le degre est au plus "
           << degre_max
           << tirets
           << "\n#  les parametres peuvent dependre de la temperature: le mot cle X_thermo_dependant_ est suivi du"
           << "\n#  nom d'une courbe ou de sa definition; apres une courbe la lecture continue sur la ligne "
           << "\n#  suivante, apres une valeur sur la meme ligne, ex: "
           << "\n#  C01= C01_thermo_dependant_ courbe1 "
           << "\n#  C10= C10_thermo_dependant_ courbe2 "
           << "\n#  C02= C02_thermo_dependant_ courbe2 "
           << "\n#  C11= C11_thermo_dependant_ courbe3 "
           << "\n#  C20= 0.0167  K=  K_thermo_dependant_ courbe4 "
           << tirets
           << "\n#  type_potvol_ suivi d'un entier (1 par defaut) choisit le potentiel volumique: "
           << "\n#  1: K(1-(1+log(V))/V), 2: K/2(V-1), 3: K/2(log(V))^2, 4: K/2(V-1)^2 "
           << tirets
           << "\n#  avec_courbure_ ajoute un terme qui raidit la loi a partir de la valeur de J1 fixee par a, "
           << "\n#  r controlant la courbure du changement de regime, chacun fixe ou fonction de la temperature: "
           << "\n#   ....  type_potvol_ 2  avec_courbure_ "
           << "\n#      a_courbure= 94 r_courbure= 1.24 "
           << "\n#   ...  type_potvol_ 2  avec_courbure_ "
           << "\n#      a_courbure= a_thermo_dependant_  "
           << "\n#      r_courbure= r_thermo_dependant_  "
           << tirets
           << "\n#  les parametres obtenus peuvent etre multiplies par des fonctions nD (nommees ou definies "
           << "\n#  sur place), avec_nD_ a la fin de la derniere ligne de parametres, une fonction par ligne, "
           << "\n#  chacune optionnelle, la liste finissant par fin_parametres_avec_nD_; C_kl_nD= multiplie "
           << "\n#  Ckl; la loi n'est alors plus forcement hyperelastique, ex: "
           << "\n# degre_maxi= 2 C01= 0.0167 C10= 0.145 C02= 0.0167 C11= 0.145 C20= 0.0167  K= 100   avec_nD_ "
           << "\n#   K_nD= fct_nD_1 "
           << "\n#   C_01_nD= fct_nD_2 "
           << "\n#   C_11_nD= fct_nD_3 "
           << "\n# fin_parametres_avec_nD_ "
           << tirets
           << "\n#  sortie_post_ suivi de 1 (0 par defaut) stocke le potentiel et les parametres K puis les Cij "
           << "\n#  dans l'ordre de lecture pour le post-traitement, ex: "
           << "\n#    sortie_post_  1 " << tirets;
    }
    sort << std::endl;
  }
  Info_commande_LoisDeComp_hyper3D(entreePrinc);
  Info_commande_don_LoisDeComp(entreePrinc);
}

// ------------------------------------------------------------------ restart

void Poly_hyper3D::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  // The parameters are written for cas 1 only, while the framework's part at the end is written
  // for every cas.
  if (cas == 1)
  {
    // Lives until the end of this block, so it covers the numbers written here and not the
    // framework's part.
    GardePrecision garde(sort, ParaGlob::NbdigdoCA());
    sort << "\n degre_maxi_polynome= " << degre << " " << "\n ";
    int i = 0;
    for (int d = 1; d <= degre; ++d)
      for (int k = 0; k <= d; ++k, ++i)
      {
        sort << Nom_coef(k, d - k) << " ";
        // A flag tells the reader which form follows: 1, a single tag word and the curve, or 0 and
        // the value. The tag must not contain a blank, because the reader skips exactly one word.
        if (tab_Cij_temperature[i])
        {
          sort << "1" << "  courbe_f(T): ";
          LesCourbes1D::Ecriture_pour_base_info(sort, cas, tab_Cij_temperature[i].get());
        }
        else
          sort << "0" << " " << tab_Cij[i] << " ";
      }
    const auto param = [&](const char* etiquette, const char* marque, double v, const CourbeLoi& c) {
      sort << etiquette;
      if (c)
      {
        sort << "1" << marque;
        LesCourbes1D::Ecriture_pour_base_info(sort, cas, c.get());
      }
      else
        sort << "0" << " " << v << " ";
    };
    // The reader compares the labels K=, a= and r= exactly, whereas it reads the names of the Ckl
    // without checking them.
    param("  K= ", " fonction_K_temperature ", K, K_temperature);
    sort << " typ_pot= " << type_potvol << " ";
    // The boolean goes out as 0 or 1, and the reader extracts it again as a boolean.
    sort << " avec_courbure= " << avec_courbure;
    if (avec_courbure)
    {
      param("  a= ", " fonction_a_temperature ", a_courbure, a_temperature);
      param("\n  r= ", " fonction_r_temperature ", r_courbure, r_temperature);
    }
    // An empty table means no nD block, and one word records that. Otherwise each coefficient has
    // an entry, with or without a function, so that the reader can go by position.
    if (!tab_Cij_nD.empty())
    {
      sort << " avec_fct_nD ";
      if (K_nD)
      {
        sort << " K_nD: " << " ";
        LesFonctions_nD::Ecriture_pour_base_info(sort, cas, K_nD.get());
      }
      else
        sort << " non_K_nD ";
      i = 0;
      for (int d = 1; d <= degre; ++d)
        for (int p = 1; p <= d + 1; ++p, ++i)
        {
          // Four words per coefficient before any function: coeff, the degree, the rank, then
          // fctnD or sans_fctnD. The reader consumes them as word, number, number, word.
          sort << " coeff " << d << " " << p;
          if (tab_Cij_nD[i])
          {
            sort << " fctnD ";
            LesFonctions_nD::Ecriture_pour_base_info(sort, cas, tab_Cij_nD[i].get());
          }
          else
            sort << " sans_fctnD ";
        }
    }
    else
      sort << " sans_fctnD ";
    LectureHyperW::Ecrit_sortie_post(sort, sortie_post);
  }
  Ecriture_don_base_info(sort, cas);
}

void Poly_hyper3D::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                         LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    int n = 0;
    ent >> mot >> n;
    KV_VERIF(!ent.fail() && n >= 1 && n <= degre_max,
             "\n erreur en lecture du degre de la loi Poly_hyper3D, on a lu: "
                 << n << " alors qu'il doit etre entre 1 et " << degre_max
                 << "\n Poly_hyper3D::Lecture_base_info_loi(..." << std::endl);
    // Puts all coefficients back to unset and drops their curves and functions, so nothing of a
    // former state remains if the restarted degree differs.
    Dimensionne(n);
    const auto courbe_ou_valeur = [&](double& v, CourbeLoi& c) {
      // If the stream has already failed or ended, the extraction leaves -1 in place and the check
      // below stops the restart.
      int avec = -1;
      ent >> avec;
      KV_VERIF(avec == 0 || avec == 1, "\n erreur en lecture des parametres de la loi Poly_hyper3D, indicateur lu: "
                                           << avec << "\n Poly_hyper3D::Lecture_base_info_loi(..." << std::endl);
      if (avec == 1)
      {
        ent >> mot;
        // Relache runs first and hands the curve held so far to the reader; Change then stores the
        // curve that comes back, without having a former one to deal with.
        c.Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, c.Relache()));
        thermo_dependant = true;
      }
      else
      {
        ent >> v;
        c.Change(nullptr);
      }
    };
    // The names are skipped and not compared, so the order of the writer alone decides which
    // coefficient receives which value.
    for (std::size_t i = 0; i < tab_Cij.size(); ++i)
    {
      ent >> mot;
      courbe_ou_valeur(tab_Cij[i], tab_Cij_temperature[i]);
    }
    tab_Cij_actuel = tab_Cij;
    ent >> mot;
    KV_VERIF(mot == "K=", "\n erreur en lecture du parametres K de la loi de Poly_hyper3D"
                              << " on devait lire K= avant le second parametre " << " et on a lue: " << mot << " "
                              << "\n Poly_hyper3D::Lecture_base_info_loi(..." << std::endl);
    courbe_ou_valeur(K, K_temperature);
    ent >> mot >> type_potvol;
    KV_VERIF(!ent.fail() && type_potvol >= 1 && type_potvol <= 4,
             "\n erreur en lecture du type de variation volumique: valeur lue: "
                 << type_potvol << " , actuellement seule les types 1, 2 ,3 et 4 sont implantes "
                 << "\n Poly_hyper3D::Lecture_base_info_loi(..." << std::endl);
    ent >> mot;
    KV_VERIF(mot == "avec_courbure=", "\n erreur en lecture de l'indicateur de courbure de la loi de Poly_hyper3D "
                                          << " on devait lire avec_courbure= et on a lue: " << mot << " "
                                          << "\n Poly_hyper3D::Lecture_base_info_loi(..." << std::endl);
    ent >> avec_courbure;
    if (avec_courbure)
    {
      ent >> mot;
      KV_VERIF(mot == "a=", "\n erreur en lecture du parametres a de la gestion eventuelle de courbure de la loi de "
                            "Poly_hyper3D  3D"
                                << " on devait lire a= avant le premier parametre " << " et on a lue: " << mot << " "
                                << "\n Poly_hyper3D::Lecture_base_info_loi(..." << std::endl);
      courbe_ou_valeur(a_courbure, a_temperature);
      ent >> mot;
      KV_VERIF(mot == "r=", "\n erreur en lecture du parametres r de la gestion eventuelle de courbure de la loi de "
                            "Poly_hyper3D "
                                << " on devait lire r= avant le premier parametre " << " et on a lue: " << mot << " "
                                << "\n Poly_hyper3D::Lecture_base_info_loi(..." << std::endl);
      courbe_ou_valeur(r_courbure, r_temperature);
    }
    else
    {
      // Without the stiffening term, curves left from a former state of the law are dropped.
      a_temperature.Change(nullptr);
      r_temperature.Change(nullptr);
    }
    ent >> mot;
    if (mot == "avec_fct_nD")
    {
      ent >> mot;
      if (mot == "K_nD:")
        K_nD.Change(lesFonctionsnD.Lecture_pour_base_info(ent, cas, K_nD.Relache()));
      else
        K_nD.Change(nullptr);
      tab_Cij_nD.clear();
      tab_Cij_nD.resize(tab_Cij.size());
      for (std::size_t i = 0; i < tab_Cij_nD.size(); ++i)
      {
        int d = 0, p = 0;
        // The word coeff is overwritten by the second word read, which is the one tested. The two
        // numbers are only consumed; the place in the table comes from i.
        ent >> mot >> d >> p >> mot;
        // The table has just been rebuilt, so there is no existing function to hand over, unlike
        // for K_nD.
        if (mot == "fctnD")
          tab_Cij_nD[i].Change(lesFonctionsnD.Lecture_pour_base_info(ent, cas, nullptr));
      }
    }
    else
    {
      K_nD.Change(nullptr);
      tab_Cij_nD.clear();
    }
    // A coefficient without a curve can still vary with temperature through its nD function, so
    // the functions are examined too before the law is taken as independent of it.
    if (K_nD && LectureHyperW::Depend_temperature(*K_nD.get()))
      thermo_dependant = true;
    for (const FonctionLoi& f : tab_Cij_nD)
      if (f && LectureHyperW::Depend_temperature(*f.get()))
        thermo_dependant = true;
    nb_para_loi = 1 + static_cast<int>(tab_Cij.size());
    LectureHyperW::Lit_sortie_post(ent, sortie_post);
    // Stream failure persists once it has occurred, so this one test also catches a coefficient
    // value that could not be read earlier.
    KV_VERIF(!ent.fail(), "\n *** erreur en lecture des parametres de la loi POLY_HYPER3D "
                              << "\n Poly_hyper3D::Lecture_base_info_loi(..." << std::endl);
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ coefficients in force

void Poly_hyper3D::Parametres_actuels()
{
  // Uses the temperature pointed to when there is one, otherwise the member temperature_tdt.
  const double T = temperature != nullptr ? *temperature : temperature_tdt;
  const bool affiche = Permet_affichage() > 4;
  const std::size_t nb = tab_Cij.size();
  int i = 0;
  for (int d = 1; d <= degre; ++d)
    for (int p = 1; p <= d + 1; ++p, ++i)
    {
      // Rebuilt from the parameter at each call, so the factors applied below do not accumulate:
      // 0.145 with a factor of 2 gives 0.29 at every call, not 0.58 at the second.
      tab_Cij_actuel[i] = tab_Cij_temperature[i] ? tab_Cij_temperature[i]->Valeur(T) : tab_Cij[i];
      if (affiche && tab_Cij_temperature[i])
        std::cout << "\n C_" << d << "_" << p << "(T)= " << tab_Cij_actuel[i];
    }
  K_actuel = K_temperature ? K_temperature->Valeur(T) : K;
  if (affiche && K_temperature)
    std::cout << "\n K_(T)=" << K_actuel;
  // The curves write straight into a_courbure and r_courbure, which have no separate current
  // value; given as constants, they stay as read.
  if (avec_courbure)
  {
    if (a_temperature)
      a_courbure = a_temperature->Valeur(T);
    if (r_temperature)
      r_courbure = r_temperature->Valeur(T);
  }
  // front() requires the list to hold its entry already. It is set before the first function is
  // evaluated, because the functions receive this list and must see the record of the present
  // point.
  liste_save.front() = saveResul_en_cours;
  const auto facteur = [&](const FonctionLoi& f) {
    const double x = (*Loi_comp_Valeur_FnD_Evoluee(f.get(), 1, impli_en_cours, expli_en_cours, umat_cont_en_cours,
                                                   nullptr, nullptr, &liste_save))(1);
    // Checked before the product, so a non-finite factor is reported as coming from an nD
    // function.
    Verifie_fini(x, "la valeur d'une fonction nD d'un coefficient");
    return x;
  };
  // The factors come last because they multiply the value already taken from the curve at T.
  if (K_nD)
    K_actuel *= facteur(K_nD);
  // Does nothing when there is no nD block, the table then being empty; null entries leave their
  // coefficient unchanged.
  for (std::size_t j = 0; j < tab_Cij_nD.size() && j < nb; ++j)
    if (tab_Cij_nD[j])
      tab_Cij_actuel[j] *= facteur(tab_Cij_nD[j]);
}

// p is indexed from 1 and must have nb_para_loi places. K takes the first and tab_Cij_actuel[i]
// goes to i + 2, so for degree 1 p(2) is C01 and p(3) is C10.
void Poly_hyper3D::Para_loi_actuels(Vecteur& p) const
{
  p(1) = K_actuel;
  for (std::size_t i = 0; i < tab_Cij_actuel.size(); ++i)
    p(static_cast<int>(i) + 2) = tab_Cij_actuel[i];
}
