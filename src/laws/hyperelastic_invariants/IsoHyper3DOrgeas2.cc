// Data of the Orgeas 2 hyperelastic law: construction, reading of its block, printing,
// template, completeness, equivalent moduli and restart record.

#include "laws/hyperelastic_invariants/IsoHyper3DOrgeas2.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "containers/Tableau.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/EnumFonction_nD.h"
#include "frame/ConstMath.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/VerifCoefLoi.h"

namespace {

// The index in this table is the one used for courbe_phi, fct_nD and the two keyword tables below,
// and the restart record follows it as well. Reordering one table alone would attach curves to the
// wrong coefficient.
const char* const og2_noms_coef[IsoHyper3DOrgeas2::nb_coef] = {"mu01", "mu02", "mu03", "Q0s", "Q0e"};

// Keywords of the phase curves and of the functions nD, in the order of the coefficients.
const char* const og2_cles_phi[IsoHyper3DOrgeas2::nb_coef] = {"mu01_phi=", "mu02_phi=", "mu03_phi=", "Q0s_phi=",
                                                               "Q0e_phi="};
// The equals sign belongs to the keyword, and words are cut at blanks, so the data must leave a
// space after it.
const char* const og2_cles_nD[IsoHyper3DOrgeas2::nb_coef] = {"mu01_nD=", "mu02_nD=", "mu03_nD=", "Q0s_nD=",
                                                              "Q0e_nD="};

// The words of the block a record may still hold when the reader leaves it.
const char* const og2_mots_bloc[] = {"avec_phase",
                                     "fin_parametres_avec_phase_",
                                     "avec_nD_",
                                     "fin_parametres_avec_nD_",
                                     "Q0s_thermo_dependant_",
                                     "Q0e_thermo_dependant_",
                                     "cas_Q0s_thermo_dependant_",
                                     "cas_Q0e_thermo_dependant_",
                                     "limite_inf_Qeps_",
                                     "limite_inf_bIIb_",
                                     "avec_regularisation_",
                                     "sortie_post_"};

// Compares whole words, so a curve name that merely contains a keyword is not taken for one. The
// per-coefficient keywords come from their own tables, which keeps them in step with the reader.
bool og2_mot_du_bloc(const std::string& mot)
{
  for (const char* m : og2_mots_bloc)
    if (mot == m)
      return true;
  for (int c = 0; c < IsoHyper3DOrgeas2::nb_coef; ++c)
    if (mot == og2_cles_phi[c] || mot == og2_cles_nD[c])
      return true;
  return false;
}

bool og2_contient(const UtilLecture* entreePrinc, const char* mot)
{
  // This is a substring search on the whole record. Since avec_phase is also found inside
  // fin_parametres_avec_phase_, the opening word has to be looked for before the block has moved
  // on to its closing record.
  return entreePrinc->ligne_filtree.find(mot) != std::string::npos;
}

// Prints nothing more, passes the tag and throws the reading error.
[[noreturn]] void og2_erreur(UtilLecture* entreePrinc, const std::string& tag)
{
  // The caller prints the explanation first; this ends the reading by exception, so locals such as
  // a unique_ptr are released on the way out.
  entreePrinc->MessageBuffer(tag);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

std::string og2_tag(const char* numero)
{
  return std::string("**") + numero + "--IsoHyper3DOrgeas2::LectureDonneesParticulieres(.....**";
}

// Leaving the current record: a word of the block still unread on it is a reading error
// (sauf: the word that opened what follows, expected there).
void og2_verifie_reste(UtilLecture* entreePrinc, const char* sauf = nullptr)
{
  // Reads the record to its end, so nothing more can be extracted from it afterwards: callers move
  // to a new record or have finished with this one. Words foreign to the block, such as a stray
  // number, are passed over without an error.
  std::string mot;
  while (*entreePrinc->flot_donnee >> mot)
  {
    if (sauf != nullptr && mot == sauf)
      continue;
    if (og2_mot_du_bloc(mot))
    {
      std::cout << "\n erreur en lecture: le mot cle " << mot
                << " reste non lu sur la ligne, il n'est pas a sa place "
                << "\n IsoHyper3DOrgeas2::LectureDonneesParticulieres(UtilLecture * entreePrinc) ";
      og2_erreur(entreePrinc, "**erreur en lecture**  " + mot);
    }
  }
}

// The name "_" marks a curve or function defined inline in the law's own data, which the law owns.
// Any other name refers to an object held by the shared lists. Freeing, copying and printing all
// depend on this distinction.
bool og2_interne(const Courbe1D* c) { return c != nullptr && c->NomCourbe() == "_"; }
bool og2_interne(const Fonction_nD* f) { return f != nullptr && f->NomFonction() == "_"; }

// Deletes an inline curve and merely forgets a shared one. The pointer is null afterwards in both
// cases, so a second call does nothing.
void og2_libere(Courbe1D*& c)
{
  if (og2_interne(c))
    delete c;
  c = nullptr;
}
void og2_libere(Fonction_nD*& f)
{
  if (og2_interne(f))
    delete f;
  f = nullptr;
}
// An inline curve is duplicated because each law deletes its own; sharing the pointer would lead
// to a double delete. A named curve, or a null pointer, is returned as it is.
Courbe1D* og2_copie(Courbe1D* c) { return og2_interne(c) ? Courbe1D::New_Courbe1D(*c) : c; }
Fonction_nD* og2_copie(Fonction_nD* f) { return og2_interne(f) ? Fonction_nD::New_Fonction_nD(*f) : f; }

// Prints a curve or a function nD: its name, or its definition when inline.
void og2_affiche(const Courbe1D* c)
{
  if (og2_interne(c))
    c->Affiche();
  else
    std::cout << c->NomCourbe() << " ";
}
void og2_affiche(const Fonction_nD* f)
{
  if (og2_interne(f))
    f->Affiche();
  else
    std::cout << f->NomFonction() << " ";
}

}  // namespace

// No bounds check is made: c must lie between 0 and nb_coef - 1.
const char* IsoHyper3DOrgeas2::Nom_coef(int c) { return og2_noms_coef[c]; }

// ------------------------------------------------------------------ construction

IsoHyper3DOrgeas2::IsoHyper3DOrgeas2()
    : Hyper3D(ISOHYPER3DORGEAS2, CAT_MECANIQUE, false),
      K(ConstMath::tresgrand),
      Q0s(ConstMath::tresgrand),
      mu01(ConstMath::tresgrand),
      mu02(ConstMath::tresgrand),
      mu03(ConstMath::tresgrand),
      alpha1(ConstMath::tresgrand),
      alpha2(ConstMath::tresgrand),
      Q0e(ConstMath::tresgrand),
      T0r(ConstMath::tresgrand),
      Gr(ConstMath::tresgrand),
      Qrmax(ConstMath::tresgrand),
      ar(ConstMath::tresgrand),
      T0rQe(ConstMath::tresgrand),
      Qe_T0rQe(ConstMath::tresgrand),
      h1(ConstMath::tresgrand)
{
  // Null means that the coefficient has no multiplier. The scalars above start at tresgrand
  // instead, the value that TestComplet recognises as not defined.
  for (int c = 0; c < nb_coef; ++c)
  {
    courbe_phi[c] = nullptr;
    fct_nD[c] = nullptr;
  }
}

// Plain values are copied, including the derived ones, so nothing has to be recomputed. The curves
// and functions go through og2_copie, which leaves the two laws with separate inline objects and
// common named ones.
IsoHyper3DOrgeas2::IsoHyper3DOrgeas2(const IsoHyper3DOrgeas2& a)
    : Hyper3D(a),
      K(a.K),
      Q0s(a.Q0s),
      mu01(a.mu01),
      mu02(a.mu02),
      mu03(a.mu03),
      alpha1(a.alpha1),
      alpha2(a.alpha2),
      Q0e(a.Q0e),
      alpha1_carre(a.alpha1_carre),
      alpha2_carre(a.alpha2_carre),
      cas_Q0s_thermo_dependant(a.cas_Q0s_thermo_dependant),
      T0r(a.T0r),
      Gr(a.Gr),
      Qrmax(a.Qrmax),
      ar(a.ar),
      cas_Q0e_thermo_dependant(a.cas_Q0e_thermo_dependant),
      T0rQe(a.T0rQe),
      Qe_T0rQe(a.Qe_T0rQe),
      h1(a.h1),
      Q0s_T0rQe_(a.Q0s_T0rQe_),
      Tc_r_(a.Tc_r_),
      delta_r(a.delta_r),
      Q0s_temperature_(og2_copie(a.Q0s_temperature_)),
      Q0e_temperature_(og2_copie(a.Q0e_temperature_))
{
  for (int c = 0; c < nb_coef; ++c)
  {
    courbe_phi[c] = og2_copie(a.courbe_phi[c]);
    fct_nD[c] = og2_copie(a.fct_nD[c]);
  }
}

IsoHyper3DOrgeas2::~IsoHyper3DOrgeas2() { Libere(); }

// Frees what the law owns and leaves the pointers null. Any new curve or function member has to be
// added here and in the copy constructor together.
void IsoHyper3DOrgeas2::Libere()
{
  og2_libere(Q0s_temperature_);
  og2_libere(Q0e_temperature_);
  for (int c = 0; c < nb_coef; ++c)
  {
    og2_libere(courbe_phi[c]);
    og2_libere(fct_nD[c]);
  }
}

double IsoHyper3DOrgeas2::HsurH0(SaveResul*) const { return ConstMath::tresgrand; }

double IsoHyper3DOrgeas2::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  // the law's bulk modulus is K/3: 9 (K/3) G / (3 (K/3) + G)
  const double G = mu01 + mu02;
  // With K = 300 and G = 100 this gives 90000 / 400 = 225, the same as the usual formula with a
  // bulk modulus of 100. The stored mu01 and mu02 are used, without their phase or nD multipliers.
  return 3. * K * G / (K + G);
}

double IsoHyper3DOrgeas2::Module_compressibilite_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  return K / 3.;
}

// ------------------------------------------------------------------ temperature laws

void IsoHyper3DOrgeas2::Calcul_Tc_delta()
{
  // Derives the two constants that join the branches of case 1 of Q0s(T). With T0r = 300, Gr = 2,
  // Qrmax = 8 and ar = 8, q is 4, Tc_r_ is 302 and delta_r is (64 - 16) / 8 = 6. Gr and Qrmax both
  // end up in a denominator, so neither may be zero.
  const double q = Qrmax / Gr;
  Tc_r_ = T0r + q / 2.;
  delta_r = (ar * ar - q * q) / (2. * q);
}

// Gives Q0s at temperature T before any phase or nD multiplier. Case 1 needs Calcul_Tc_delta to
// have run, and case 2 needs the curve to be present.
double IsoHyper3DOrgeas2::Q0s_temperature_T(double T) const
{
  switch (cas_Q0s_thermo_dependant)
  {
    case 0:
      return Q0s;
    case 1:
      // The two branches are arcs of hyperbola that meet at Tc_r_ with the same value, Qrmax / 2,
      // and the same slope. For positive Gr and Qrmax, Q0s tends to 0 at low temperature and to
      // Qrmax at high temperature.
      if (T >= Tc_r_)
      {
        // With Gr = 2, Qrmax = 8, ar = 8 and delta_r = 6, at T = Tc_r_ x is 6, the root is 10 and
        // the result is 1 * (6 - 10) + 8 = 4.
        const double x = T - Tc_r_ + delta_r;
        return Gr / 2. * (x - std::sqrt(ar * ar + x * x)) + Qrmax;
      }
      else
      {
        // With the same numbers, just below Tc_r_ x is close to -6 and the result is close to 1 *
        // (-6 + 10) = 4, so there is no jump between the branches.
        const double x = T - Tc_r_ - delta_r;
        return Gr / 2. * (x + std::sqrt(ar * ar + x * x));
      }
    case 2:
      return Q0s_temperature_->Valeur(T);
    default:
      KV_ARRET("\n erreur cas_Q0s_thermo_dependant= " << cas_Q0s_thermo_dependant);
  }
}

// The caller supplies q0s, the value of Q0s at the same temperature, because case 1 moves Q0e in
// proportion to the change of Q0s. The other cases do not use it.
double IsoHyper3DOrgeas2::Q0e_temperature_T(double T, double q0s) const
{
  switch (cas_Q0e_thermo_dependant)
  {
    case 0:
      return Q0e;
    case 1:
      // The shift is zero when q0s equals the reference Q0s_T0rQe_. With h1 = 1 and mu03 + mu02 =
      // 100, a q0s that is 30 above it adds 30 / 300 = 0.1 to Qe_T0rQe. The sum mu03 + mu02 must
      // not be zero.
      return Qe_T0rQe + (q0s - Q0s_T0rQe_) / (3. * h1 * (mu03 + mu02));
    case 2:
      return Q0e_temperature_->Valeur(T);
    default:
      KV_ARRET("\n erreur cas_Q0e_thermo_dependant= " << cas_Q0e_thermo_dependant);
  }
}

void IsoHyper3DOrgeas2::Calcul_Q0s_T0rQe()
{
  // Stores the reference value of Q0s used by case 1 of Q0e. It has to be called again whenever
  // the law of Q0s or T0rQe changes, and after Calcul_Tc_delta when Q0s follows case 1.
  if (cas_Q0e_thermo_dependant != 0)
    Q0s_T0rQe_ = Q0s_temperature_T(T0rQe);
}

void IsoHyper3DOrgeas2::Note_thermo_dependance(const Fonction_nD* f)
{
  // Looks for the plain temperature among the arguments of the function: an entry with the TEMP
  // identifier and no extended name. The flag is raised and not lowered here, so a function
  // without temperature leaves an earlier dependence in place. Tableau indices start at 1.
  const Tableau<Ddl_enum_etendu>& args = f->Tab_enu_etendu();
  for (int i = 1; i <= args.Taille(); ++i)
    if (args(i).Nom_vide() && args(i).Enum() == TEMP)
      thermo_dependant = true;
}

// ------------------------------------------------------------------ reading

void IsoHyper3DOrgeas2::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                     LesFonctions_nD& lesFonctionsnD)
{
  // The stream is fetched again through the pointer at each use, so the code below keeps reading
  // the right one if a new record changes it.
  auto flot = [entreePrinc]() -> std::istream& { return *entreePrinc->flot_donnee; };
  std::string mot;

  // ---- the eight coefficients of the first record
  K = VerifCoefLoi::Lit(*entreePrinc, ISOHYPER3DORGEAS2, "K", VerifCoefLoi::STRICTEMENT_POSITIF);
  // The keyword is searched for in the whole record but must then stand exactly in the place of
  // the Q0s value. If it appears later, the next word read is something else and the reading stops
  // with an error.
  if (og2_contient(entreePrinc, "Q0s_thermo_dependant_"))
  {
    flot() >> mot;
    if (mot != "Q0s_thermo_dependant_")
    {
      std::cout << "\n erreur en lecture du parametre Q0s, on attendait le mot cle "
                << " Q0s_thermo_dependant_ et on a lue: " << mot;
      og2_erreur(entreePrinc, og2_tag("1"));
    }
    // Zero replaces the not-defined marker, so TestComplet does not report Q0s as missing. The
    // case number 1 is provisional: it says that a temperature record is expected, and that record
    // gives the real case.
    Q0s = 0.;
    cas_Q0s_thermo_dependant = 1;
  }
  else
  {
    flot() >> Q0s;
    cas_Q0s_thermo_dependant = 0;
  }
  flot() >> mu01 >> mu02 >> mu03 >> alpha1 >> alpha2;
  if (alpha1 <= 0. || alpha2 <= 0.)
  {
    std::cout << "\n erreur en lecture des parametres alpha1= " << alpha1 << " et alpha3 = " << alpha2
              << " , ces deux parametres doivent etre strictement positifs pour eviter des / par 0 ";
    og2_erreur(entreePrinc, og2_tag("2"));
  }
  // This is a plain less-than test, so negative values are refused along with those close to zero.
  if (mu01 < ConstMath::petit)
  {
    std::cout << "\n erreur en lecture du parametre mu1 " << mu01 << " ce potentiel n'est pas prevu pour "
              << " fonctionner avec un mu1 quasi-nul ";
    og2_erreur(entreePrinc, og2_tag("3"));
  }
  if (mu03 < ConstMath::petit)
  {
    std::cout << "\n erreur en lecture du parametre mu3 " << mu03 << " ce potentiel n'est pas prevu pour "
              << " fonctionner avec un mu3 quasi-nul ";
    og2_erreur(entreePrinc, og2_tag("4"));
  }
  // the potential divides by Q0s
  if (cas_Q0s_thermo_dependant == 0 && !(Q0s > 0.))
  {
    std::cout << "\n erreur en lecture du parametre Q0s " << Q0s << " ce potentiel n'est pas prevu pour "
              << " fonctionner avec un Q0s nul ou negatif ";
    og2_erreur(entreePrinc, og2_tag("4_1"));
  }
  if (og2_contient(entreePrinc, "Q0e_thermo_dependant_"))
  {
    flot() >> mot;
    if (mot != "Q0e_thermo_dependant_")
    {
      std::cout << "\n erreur en lecture du parametre Q0e, on attendait le mot cle "
                << " Q0e_thermo_dependant_ et on a lue: " << mot;
      og2_erreur(entreePrinc, og2_tag("1_1"));
    }
    // Same convention as for Q0s: a placeholder value and a provisional case until the temperature
    // record is read.
    Q0e = 0.;
    cas_Q0e_thermo_dependant = 1;
  }
  else
  {
    flot() >> Q0e;
    cas_Q0e_thermo_dependant = 0;
  }
  // One test is enough for the whole list, because a stream that has failed stays failed for the
  // extractions that follow. A record that stops too early is therefore caught here.
  if (flot().fail())
  {
    std::cout << "\n erreur en lecture des coefficients de la loi ISOHYPER3DORGEAS2, on attendait "
              << " K Q0s mu01 mu02 mu03 alpha1 alpha2 Q0e ";
    og2_erreur(entreePrinc, og2_tag("0"));
  }

  // ---- a block of multipliers: curves of cos3phi (fonctions = false) or functions nD,
  // each on its own record, up to the record holding the closing word
  MotCle motCle(tab_Zero_string());
  // Reads one block, phase curves or functions nD, from the record that opens it to the one that
  // closes it. On return the stream stands just after the closing word, so what follows on that
  // record can still be read, for example avec_nD_ after the phase block.
  const auto bloc = [&](bool fonctions) {
    const char* const fin = fonctions ? "fin_parametres_avec_nD_" : "fin_parametres_avec_phase_";
    // The opening word may still be unread on this record, so it is the one block word accepted
    // there.
    og2_verifie_reste(entreePrinc, fonctions ? "avec_nD_" : "avec_phase");
    entreePrinc->NouvelleDonnee();
    while (!og2_contient(entreePrinc, fin))
    {
      // A global keyword means that the block was never closed. Stopping here prevents the loop
      // from consuming the rest of the data as multipliers.
      if (motCle.SimotCle(entreePrinc->ligne_filtree))
      {
        if (fonctions)
        {
          std::cout << "\n erreur de lecture des parametre de dependance a une fonction nD: on n'a pas trouve le mot cle "
                    << " fin_parametres_avec_nD_ et par contre la ligne courante contient un mot cle global  ";
          og2_erreur(entreePrinc,
                     "** erreur51 des parametres de reglage de la loi de comportement d'IsoHyper3DOrgeas2**");
        }
        std::cout << "\n erreur de lecture des parametre de dependance a la phase: on n'a pas trouve le mot cle "
                  << " fin_parametres_avec_phase_ et par contre la ligne courante contient un mot cle global  ";
        og2_erreur(entreePrinc, "** erreur5 des parametres de reglage de la loi de comportement d'IsoHyper3DOrgeas2**");
      }
      flot() >> mot;
      if (flot().fail())
      {
        // Reaching the end of the record without a word means that it was blank, so the next one
        // is tried. A failure of any other kind is an error.
        if (flot().eof())
        {
          entreePrinc->NouvelleDonnee();
          continue;
        }
        std::cout << "\n erreur de lecture inconnue  ";
        og2_erreur(entreePrinc, fonctions
                                    ? "** erreur61 des parametres de reglage de la loi de comportement d'IsoHyper3DOrgeas2**"
                                    : "** erreur6 des parametres de reglage de la loi de comportement d'IsoHyper3DOrgeas2**");
      }
      // The position found in the keyword table is directly the coefficient index: mu03_phi= stops
      // at c = 2. Reaching nb_coef means that the word is unknown.
      int c = 0;
      while (c < nb_coef && mot != (fonctions ? og2_cles_nD[c] : og2_cles_phi[c])) ++c;
      if (c == nb_coef)
      {
        if (fonctions)
          std::cout << "\n erreur en lecture de la dependance a une fonction nD des coefficients, on aurait du lire "
                    << " le mot cle  mu01_nD= ou mu02_nD= ou mu03_nD ou Q0s_nD= ou Q0e_nD= et on a lue: " << mot;
        else
          std::cout << "\n erreur en lecture de la dependance a la phase des coefficients, on aurait du lire "
                    << " le mot cle  mu01_phi= ou mu02_phi= ou mu03_phi ou Q0s_phi= ou Q0e_phi= et on a lue: " << mot;
        og2_erreur(entreePrinc, "**erreur7 IsoHyper3DOrgeas2::LectureDonneesParticulieres (...**");
      }
      if (!fonctions)
      {
        // If the same coefficient appears twice, the last definition wins and an earlier inline
        // curve is freed here. The pointer is already null if the reading that follows throws.
        og2_libere(courbe_phi[c]);
        courbe_phi[c] = Lecture_courbe(entreePrinc, lesCourbes1D);
      }
      else
      {
        og2_libere(fct_nD[c]);
        std::string nom;
        // This word is either the name of a function already defined or the type of one defined
        // inline just after it; the test on the list decides which.
        flot() >> nom;
        lesFonctionsnD.Verif_nom_ou_type(nom, *entreePrinc, "** lecture d'une fonction nD d'une loi de comportement **");
        if (lesFonctionsnD.Existe(nom))
        {
          // The law borrows this function: it remains the property of the list and og2_libere will
          // not delete it.
          fct_nD[c] = lesFonctionsnD.Trouve(nom);
        }
        else
        {
          Fonction_nD::Fin_entete(*entreePrinc, "_", Id_Nom_Fonction_nD(nom));
          // The function is created under the name "_", the mark of ownership by the law. The
          // unique_ptr keeps it until the checks are done, since og2_erreur throws and a raw
          // pointer would then leak.
          std::unique_ptr<Fonction_nD> f(Fonction_nD::New_Fonction_nD("_", Id_Nom_Fonction_nD(nom)));
          f->LectDonnParticulieres_Fonction_nD("_", entreePrinc);
          lesFonctionsnD.Lien_fonction(f.get());
          // The result multiplies a single coefficient, so a function with several components
          // cannot be used.
          if (f->NbComposante() != 1)
          {
            std::cout << "\n erreur en lecture, la fonction " << nom << " est une fonction vectorielle a   "
                      << f->NbComposante() << " composante alors qu'elle devrait etre scalaire ! "
                      << " elle n'est donc pas utilisable !! ";
            og2_erreur(entreePrinc,
                       std::string("\n**erreur031** \n") + "IsoHyper3DOrgeas2::LectureDonneesParticulieres" + "(...");
          }
          // Ownership passes to the law, and Libere will delete the function.
          fct_nD[c] = f.release();
        }
        // A function of temperature makes the whole law temperature dependent, even when Q0s and
        // Q0e are constant or come from no temperature record.
        Note_thermo_dependance(fct_nD[c]);
      }
      // One multiplier is allowed per record: a second keyword such as mu02_phi= after the first
      // curve would be lost with the change of record, so it is reported as an error.
      og2_verifie_reste(entreePrinc);
      entreePrinc->NouvelleDonnee();
    }
    // the closing record: a word of the block before the closing word is not dropped
    while (flot() >> mot && mot != fin)
      if (og2_mot_du_bloc(mot))
      {
        // Words ahead of the closing word that do not belong to the block are ignored; a misplaced
        // block word stops the reading.
        std::cout << "\n erreur en lecture: le mot cle " << mot
                  << " reste non lu sur la ligne, il n'est pas a sa place "
                  << "\n IsoHyper3DOrgeas2::LectureDonneesParticulieres(UtilLecture * entreePrinc) ";
        og2_erreur(entreePrinc, "**erreur en lecture**  " + mot);
      }
  };
  // the current record is a closing record, read up to its closing word
  bool sur_fin_de_bloc = false;

  // ---- phase block
  if (og2_contient(entreePrinc, "avec_phase"))
  {
    // The phase block comes before the temperature records, because it is announced on the record
    // of the eight coefficients.
    bloc(false);
    avec_phase = true;
    // Tells the steps below that the current record is a closing one, which changes how the
    // options are looked for.
    sur_fin_de_bloc = true;
  }

  // ---- temperature records
  const auto lit_mot_cle = [&](const char* cle, const char* message_debut, const char* numero) {
    flot() >> mot;
    if (mot != cle)
    {
      std::cout << message_debut << " " << cle << " et on a lue: " << mot;
      og2_erreur(entreePrinc, og2_tag(numero));
    }
  };
  const auto lit_valeur = [&](const char* cle, const char* nom, const char* numero, double& v) {
    // The keyword and its value are two separate words, so "T0r= 308" is accepted while "T0r=308"
    // is read as one word and refused. The parameters must come in the order of the calls.
    flot() >> mot;
    if (mot != cle)
    {
      std::cout << "\n erreur en lecture du parametre " << nom << ", on attendait le mot cle "
                << " " << cle << " et on a lue: " << mot;
      og2_erreur(entreePrinc, og2_tag(numero));
    }
    flot() >> v;
  };
  if (cas_Q0s_thermo_dependant != 0)
  {
    // Set as soon as the keyword replaces the value, whichever case the temperature record then
    // gives.
    thermo_dependant = true;
    // Anything of the block still unread here would be lost. With a temperature law, avec_nD_ must
    // therefore be on the last temperature record and not on the one with the coefficients.
    og2_verifie_reste(entreePrinc);
    entreePrinc->NouvelleDonnee();
    // The current record is now an ordinary one, so its remaining words may hold the options of
    // the family.
    sur_fin_de_bloc = false;
    lit_mot_cle("cas_Q0s_thermo_dependant_",
                "\n erreur en lecture du parametre cas_Q0s_thermo_dependant, on attendait le mot cle ", "8");
    // Replaces the provisional 1. A value other than 1 or 2, including 0, goes to the error
    // branch.
    flot() >> cas_Q0s_thermo_dependant;
    if (cas_Q0s_thermo_dependant == 1)
    {
      lit_valeur("T0r=", "T0r", "9", T0r);
      lit_valeur("Gr=", "Gr", "10", Gr);
      lit_valeur("Qrmax=", "Qrmax", "11", Qrmax);
      lit_valeur("ar=", "ar", "12", ar);
      // Needs the four parameters just read; Q0s_temperature_T uses the results in case 1.
      Calcul_Tc_delta();
    }
    else if (cas_Q0s_thermo_dependant == 2)
    {
      og2_libere(Q0s_temperature_);
      Q0s_temperature_ = Lecture_courbe(entreePrinc, lesCourbes1D);
    }
    else
    {
      std::cout << "\n erreur en lecture du type de dependance de Q0s de la temperature "
                << " actuellement seules les cas 1 et 2 sont possible et on a lue: " << cas_Q0s_thermo_dependant;
      og2_erreur(entreePrinc, og2_tag("13"));
    }
  }
  // This record must follow the one of Q0s when both depend on temperature. If only Q0e does, it
  // follows the coefficients or the phase block directly.
  if (cas_Q0e_thermo_dependant != 0)
  {
    thermo_dependant = true;
    og2_verifie_reste(entreePrinc);
    entreePrinc->NouvelleDonnee();
    sur_fin_de_bloc = false;
    lit_mot_cle("cas_Q0e_thermo_dependant_",
                "\n erreur en lecture du parametre cas_Q0e_thermo_dependant, on attendait le mot cle ", "15");
    flot() >> cas_Q0e_thermo_dependant;
    if (cas_Q0e_thermo_dependant == 1)
    {
      lit_valeur("T0rQe=", "T0rQe", "16", T0rQe);
      lit_valeur("Qe_T0rQe=", "Qe_T0rQe", "17", Qe_T0rQe);
      lit_valeur("h1=", "h1", "17", h1);
    }
    else if (cas_Q0e_thermo_dependant == 2)
    {
      og2_libere(Q0e_temperature_);
      Q0e_temperature_ = Lecture_courbe(entreePrinc, lesCourbes1D);
    }
    else
    {
      std::cout << "\n erreur en lecture du type de dependance de Q0e de la temperature "
                << " actuellement seules les cas 1 et 2 sont possible et on a lue: " << cas_Q0e_thermo_dependant;
      og2_erreur(entreePrinc, og2_tag("17"));
    }
    // Placed after both temperature records, because it evaluates the law of Q0s at T0rQe and so
    // needs the two to be complete.
    Calcul_Q0s_T0rQe();
  }

  // ---- block of functions nD, opened on the last record read
  if (og2_contient(entreePrinc, "avec_nD_"))
  {
    // This block comes last among the dependences, so a phase block has already been closed and
    // the temperature records have been read.
    bloc(true);
    sur_fin_de_bloc = true;
  }

  // ---- the family's options and the common tail. After a closing record the next record
  // is taken for the options only when it holds one of them, so that the next material is
  // never swallowed.
  if (sur_fin_de_bloc)
    og2_verifie_reste(entreePrinc);
  // The last argument is true when the current record is not a closing one, that is, when the
  // options may be on the record being read.
  Lecture_fin_bloc(entreePrinc, lesCourbes1D, lesFonctionsnD, !sur_fin_de_bloc);
  // The squares are stored separately from alpha1 and alpha2, so they must be recomputed wherever
  // these are read; the restart does the same.
  alpha1_carre = alpha1 * alpha1;
  alpha2_carre = alpha2 * alpha2;
}

// ------------------------------------------------------------------ completeness, printing

int IsoHyper3DOrgeas2::TestComplet()
{
  // Starts from the verdict of the base class and sets it to 0 for a missing item. The checks do
  // not stop at the first one, so a single run lists the several things that are absent.
  int ret = LoiAbstraiteGeneral::TestComplet();
  const double nd = ConstMath::tresgrand;
  const std::string nom = Nom_comp(Id_comport());
  // Comparing with == is correct here, since the marker is assigned as is and not computed. A
  // coefficient given by a temperature law passes because the reading set it to 0.
  if (K == nd || Q0s == nd || mu01 == nd || mu02 == nd || mu03 == nd || alpha1 == nd || alpha2 == nd || Q0e == nd)
  {
    std::cout << " \n Les parametres ne sont pas defini pour  la loi " << nom << '\n';
    Affiche();
    ret = 0;
  }
  switch (cas_Q0s_thermo_dependant)
  {
    case 0:
      break;
    case 1:
      // Only the parameters of the active case are required; those of the other cases may keep the
      // marker.
      if (T0r == nd || Gr == nd || Qrmax == nd || ar == nd)
      {
        std::cout << " \n un des parametres T0r, Gr, Qrmax ou ar ne sont pas defini pour  la loi " << nom << '\n';
        Affiche();
        ret = 0;
      }
      break;
    case 2:
      if (Q0s_temperature_ == nullptr)
      {
        std::cout << " \n la loi Q0s(T) n'est pas defini pour  la loi " << nom << '\n';
        Affiche();
        ret = 0;
      }
      break;
    default:
      KV_ARRET("\n erreur cas_Q0s_thermo_dependant= " << cas_Q0s_thermo_dependant);
  }
  switch (cas_Q0e_thermo_dependant)
  {
    case 0:
      break;
    case 1:
      if (T0rQe == nd || Qe_T0rQe == nd || h1 == nd)
      {
        std::cout << " \n un des parametres T0rQe, Qe_T0rQe n'est pas defini pour  la loi " << nom << '\n';
        Affiche();
        ret = 0;
      }
      break;
    case 2:
      if (Q0e_temperature_ == nullptr)
      {
        std::cout << " \n la loi Q0e(T) n'est pas defini pour  la loi " << nom << '\n';
        Affiche();
        ret = 0;
      }
      break;
    default:
      KV_ARRET("\n erreur cas_Q0e_thermo_dependant= " << cas_Q0e_thermo_dependant);
  }
  return ret;
}

void IsoHyper3DOrgeas2::Affiche() const
{
  std::cout << " \n loi de comportement 3D hyperelastique isotrope Orgeas 1 : " << Nom_comp(Id_comport())
            << " parametres : \n";
  std::cout << " K= " << K;
  // The value, the parameters or the curve is printed depending on the case, so the placeholder 0
  // of a temperature law does not appear as if it were Q0s.
  switch (cas_Q0s_thermo_dependant)
  {
    case 0:
      std::cout << " ; Q0s = " << Q0s;
      break;
    case 1:
      std::cout << " Q0s thermo dependant, cas= " << cas_Q0s_thermo_dependant << " T0r= " << T0r << " Gr= " << Gr
                << " Qrmax= " << Qrmax << " ar= " << ar;
      break;
    case 2:
      std::cout << " Q0s thermo dependant, cas= " << cas_Q0s_thermo_dependant << " courbe Q0s=f(T): ";
      og2_affiche(Q0s_temperature_);
      break;
    default:
      KV_ARRET("\n erreur cas_Q0s_thermo_dependant= " << cas_Q0s_thermo_dependant);
  }
  std::cout << " ; mu01 = " << mu01 << " ; mu02 = " << mu02 << " ; mu03 = " << mu03 << " ; alpha1 = " << alpha1
            << " ; alpha3 = " << alpha2;
  switch (cas_Q0e_thermo_dependant)
  {
    case 0:
      std::cout << " ; Q0e = " << Q0e;
      break;
    case 1:
      std::cout << " Q0e thermo dependant, cas= " << cas_Q0e_thermo_dependant << " T0rQe= " << T0rQe
                << " Qe_T0rQe= " << Qe_T0rQe << " h1= " << h1;
      break;
    case 2:
      std::cout << " Q0e thermo dependant, cas= " << cas_Q0e_thermo_dependant << " courbe Q0e=f(T): ";
      og2_affiche(Q0e_temperature_);
      break;
    default:
      KV_ARRET("\n erreur cas_Q0e_thermo_dependant= " << cas_Q0e_thermo_dependant);
  }
  for (int c = 0; c < nb_coef; ++c)
    if (courbe_phi[c] != nullptr)
    {
      std::cout << " courbe " << og2_noms_coef[c] << "_phi: ";
      og2_affiche(courbe_phi[c]);
    }
  for (int c = 0; c < nb_coef; ++c)
    if (fct_nD[c] != nullptr)
    {
      std::cout << " fonction nD " << og2_noms_coef[c] << "_nD: ";
      og2_affiche(fct_nD[c]);
    }
  std::cout << std::endl;
  Affiche_don_classe_abstraite();
}

void IsoHyper3DOrgeas2::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  // An empty answer gives "o", the short form. The digit 0 is accepted below as well as the two
  // cases of the letter.
  const std::string rep = lect_return_defaut(false, "o");
  std::ofstream* sortie = entreePrinc.Commande_pointInfo();
  // Without an open command file nothing is written here, but the base class parts at the end are
  // still called.
  if (sortie != nullptr)
  {
    std::ostream& sort = *sortie;
    // The columns must stay in the order in which LectureDonneesParticulieres reads them: in the
    // sample, 160000 is K, 150 is Q0s, 17000 is mu01, and 0.01 at the end is Q0e.
    sort << "\n# .......  loi de comportement 3D hyperelastique isotrope Orgeas 1  ........"
         << "\n# ------------------------------------------------------------------------------------"
         << "\n#     K      |     Q0s     |   mu01     |   mu02  |  mu03    | alpha1 |  alpha2 |    Q0e   |"
         << "\n# ------------------------------------------------------------------------------------"
         << "\n     160000        150       17000       220     17000     0.002      0.004     0.01   ";
    if (rep != "o" && rep != "O" && rep != "0")
    {
      // These lines start with a comment mark, so they can stay in the user's data without effect.
      // The sections follow the reading order: phase, temperature, functions nD, then the options
      // of the family.
      sort << "\n#  ---- dependance a la phase ---- "
           << "\n#  le mot cle avec_phase apres Q0e indique que les coefficients initiaux sont multiplies "
           << "\n#  par des courbes de cos(3phi), donnees sur les lignes qui suivent, une par ligne, "
           << "\n#  chacune pouvant etre omise, par le nom d'une courbe deja definie ou directement "
           << "\n#  par sa definition, la liste se terminant par le mot cle fin_parametres_avec_phase_ "
           << "\n#  160000     150      17000    220    17000    0.002   0.004    0.01  avec_phase "
           << "\n # mu01_phi= courbe1 "
           << "\n # mu02_phi= courbe2 "
           << "\n # mu03_phi= courbe3 "
           << "\n # Q0s_phi= courbe4 "
           << "\n # Q0e_phi= courbe5 "
           << "\n # fin_parametres_avec_phase_ "
           << "\n # noter qu'il ne faut pas que mu3 devienne nulle"
           << "\n#  ---- dependance a la temperature ---- "
           << "\n#  seuls Q0s et Q0e peuvent dependre de la temperature: les mots cles remplacent alors "
           << "\n#  les valeurs et les cas sont donnes sur les lignes qui suivent "
           << "\n#  160000     Q0s_thermo_dependant_   17000    220    17000    0.002   0.004    Q0e_thermo_dependant_   "
           << "\n #  cas_Q0s_thermo_dependant_  1  T0r= 308  Gr= 7.5   Qrmax=  570    ar= 9 "
           << "\n #  cas_Q0e_thermo_dependant_  1  T0rQe= 308 Qe_T0rQe= 0.01 h1= 1.2"
           << "\n#  cas 1 de Q0s: une fonction preprogrammee des parametres qui suivent "
           << "\n#  cas 2 de Q0s: le nom d'une courbe deja definie, par exemple "
           << "\n #  cas_Q0s_thermo_dependant_  2  courbe_evol_Q0s "
           << "\n#  cas 1 de Q0e: "
           << "\n # la thermo-dépendance est fonction de la pente mu3+mu2 -> Qe(T) = Qe(T0rQe) + (Qs(T)-Qs(T0rQe))/(3.* h1 * (mu3+mu2)) "
           << "\n # ex:  cas_Q0e_thermo_dependant_  1  T0rQe= 273  Qe_T0rQe= 0.07  h1= 1.2 "
           << "\n#  cas 2 de Q0e: le nom d'une courbe deja definie, par exemple "
           << "\n #  cas_Q0e_thermo_dependant_  2  courbe_evol_Q0e "
           << "\n#  la temperature peut egalement intervenir sur les cinq coefficients par l'intermediaire "
           << "\n#  des fonctions nD qui suivent "
           << "\n#  ---- dependance a des fonctions nD ---- "
           << "\n#  le mot cle avec_nD_ apres la partie temperature indique que les coefficients (obtenus "
           << "\n#  apres les dependances a la temperature et a la phase) sont multiplies par des fonctions nD, "
           << "\n#  une par ligne, chacune pouvant etre omise, par le nom d'une fonction deja definie ou "
           << "\n#  directement par sa definition, la liste se terminant par le mot cle fin_parametres_avec_nD_ "
           << "\n#  160000     150      17000    220    17000    0.002   0.004    0.01  avec_nD_ "
           << "\n # mu01_nD= fct_nD_1 "
           << "\n # mu02_nD= fct_nD_2 "
           << "\n # mu03_nD= fct_nD_3 "
           << "\n # Q0s_nD= fct_nD_4 "
           << "\n # Q0e_nD= fct_nD_5 "
           << "\n # fin_parametres_avec_nD_ "
           << "\n#  toutes les grandeurs disponibles peuvent alimenter les fonctions, mais leurs derivees ne "
           << "\n#  sont pas prises en compte: l'operateur tangent est moins exact qu'avec les courbes de phase "
           << "\n#  ---- parametres de la famille ---- "
           << "\n#  limite_inf_Qeps_ et limite_inf_bIIb_ (dans cet ordre, avant avec_regularisation_): "
           << "\n#    limite_inf_Qeps_  8.5e-5  limite_inf_bIIb_ 36.e-10 "
           << "\n#  avec_regularisation_ suivi du facteur (par defaut 1.e-12), avant sortie_post_: "
           << "\n#    avec_regularisation_  1.e-12 "
           << "\n#  sortie_post_ (par defaut 0), dernier parametre, en fin de la derniere ligne des donnees: "
           << "\n#    sortie_post_  1 ";
    }
    sort << std::endl;
  }
  Info_commande_LoisDeComp_hyper3D(entreePrinc);
  Info_commande_don_LoisDeComp(entreePrinc);
}

// ------------------------------------------------------------------ restart

void IsoHyper3DOrgeas2::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  // For other values of cas, only the base class writes something. Lecture_base_info_loi makes the
  // same distinction, and the two must be changed together.
  if (cas == 1)
  {
    // The precision is raised for the coefficients so that the restart loses as few digits as
    // possible, and the former one is put back before leaving.
    const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
    // The reader takes each label as one word and mostly discards it without comparing it. A label
    // containing a blank, or one more or one less, would shift the values that follow.
    sort << "  module_dilatation " << K << " cas_Q0s_thermo_dependant " << cas_Q0s_thermo_dependant;
    switch (cas_Q0s_thermo_dependant)
    {
      case 0:
        sort << " Q0s " << Q0s;
        break;
      case 1:
        sort << " T0r= " << T0r << " Gr= " << Gr << " Qrmax= " << Qrmax << " ar= " << ar << " ";
        break;
      case 2:
        // This marker is compared by the reader, so it must stay identical to the one given to
        // lit_courbe.
        sort << " Q0s(T) ";
        LesCourbes1D::Ecriture_pour_base_info(sort, cas, Q0s_temperature_);
        break;
      default:
        KV_ARRET("\n erreur cas_Q0s_thermo_dependant= " << cas_Q0s_thermo_dependant);
    }
    sort << "  mu01 " << mu01 << "  mu02 " << mu02 << "  mu03 " << mu03 << " alpha1 " << alpha1 << " alpha3 "
         << alpha2 << "  ";
    sort << " cas_Q0e_thermo_dependant " << cas_Q0e_thermo_dependant;
    switch (cas_Q0e_thermo_dependant)
    {
      case 0:
        sort << " Q0e " << Q0e;
        break;
      case 1:
        sort << " T0rQe= " << T0rQe << " Qe_T0rQe= " << Qe_T0rQe << " h1= " << h1 << " ";
        break;
      case 2:
        sort << " Q0e(T) ";
        LesCourbes1D::Ecriture_pour_base_info(sort, cas, Q0e_temperature_);
        break;
      default:
        KV_ARRET("\n erreur cas_Q0e_thermo_dependant= " << cas_Q0e_thermo_dependant);
    }
    for (int c = 0; c < nb_coef; ++c)
    {
      // A flag of 0 or 1 follows each keyword and tells the reader whether a curve comes next. It
      // is written for absent curves too, which keeps the record at a fixed number of entries.
      sort << " " << og2_cles_phi[c] << " " << (courbe_phi[c] != nullptr) << " ";
      if (courbe_phi[c] != nullptr)
        LesCourbes1D::Ecriture_pour_base_info(sort, cas, courbe_phi[c]);
    }
    for (int c = 0; c < nb_coef; ++c)
    {
      sort << " " << og2_cles_nD[c] << " " << (fct_nD[c] != nullptr) << " ";
      if (fct_nD[c] != nullptr)
        LesFonctions_nD::Ecriture_pour_base_info(sort, cas, fct_nD[c]);
    }
    Ecriture_para_specifiques(sort, cas);
    sort << " sortie_post= " << sortie_post << " ";
    sort.precision(ancienne);
  }
  Ecriture_don_base_info(sort, cas);
}

void IsoHyper3DOrgeas2::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                               LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    // Checks the marker before reading the curve, because a shift in the record would otherwise be
    // taken for a curve definition. The current pointer is passed to the list and replaced by the
    // one returned.
    const auto lit_courbe = [&](const char* marque, Courbe1D*& courbe) {
      ent >> mot;
      if (mot != marque)
      {
        std::cout << "\n erreur en lecture de la fonction temperature, on attendait " << marque << " et on a lue "
                  << mot << "\n IsoHyper3DOrgeas2::Lecture_base_info_loi(...";
        Sortie(1);
      }
      courbe = lesCourbes1D.Lecture_pour_base_info(ent, cas, courbe);
    };
    ent >> mot >> K >> mot >> cas_Q0s_thermo_dependant;
    switch (cas_Q0s_thermo_dependant)
    {
      case 0:
        ent >> mot >> Q0s;
        break;
      case 1:
        ent >> mot >> T0r >> mot >> Gr >> mot >> Qrmax >> mot >> ar;
        // Tc_r_ and delta_r are not in the record, so they are rebuilt from the four parameters.
        Calcul_Tc_delta();
        thermo_dependant = true;
        break;
      case 2:
        lit_courbe("Q0s(T)", Q0s_temperature_);
        thermo_dependant = true;
        break;
      default:
        std::cout << "\n erreur cas_Q0s_thermo_dependant= " << cas_Q0s_thermo_dependant
                  << " cas non pris en compte !!!! dans Lecture_base_info_loi(.. "
                  << "\n IsoHyper3DOrgeas2::Lecture_base_info_loi(..";
        Sortie(1);
    }
    // The values follow the order of the writer: mu01, mu02, mu03, alpha1, alpha2, each after its
    // label.
    ent >> mot >> mu01 >> mot >> mu02 >> mot >> mu03 >> mot >> alpha1 >> mot >> alpha2;
    ent >> mot >> cas_Q0e_thermo_dependant;
    switch (cas_Q0e_thermo_dependant)
    {
      case 0:
        ent >> mot >> Q0e;
        break;
      case 1:
        ent >> mot >> T0rQe >> mot >> Qe_T0rQe >> mot >> h1;
        thermo_dependant = true;
        break;
      case 2:
        lit_courbe("Q0e(T)", Q0e_temperature_);
        thermo_dependant = true;
        break;
      default:
        std::cout << "\n erreur cas_Q0e_thermo_dependant= " << cas_Q0e_thermo_dependant
                  << " cas non pris en compte !!!! dans Lecture_base_info_loi(.. "
                  << "\n IsoHyper3DOrgeas2::Lecture_base_info_loi(..";
        Sortie(1);
    }
    // Q0s_T0rQe_ is not in the record either. It can be computed only now, once both temperature
    // laws are known.
    Calcul_Q0s_T0rQe();
    // A curve that the law held before and that is absent from the record is dropped, so the law
    // ends up with the multipliers of the restart and no others.
    for (int c = 0; c < nb_coef; ++c)
    {
      bool present = false;
      ent >> mot >> present;
      if (present)
        courbe_phi[c] = lesCourbes1D.Lecture_pour_base_info(ent, cas, courbe_phi[c]);
      else
        og2_libere(courbe_phi[c]);
    }
    for (int c = 0; c < nb_coef; ++c)
    {
      bool present = false;
      ent >> mot >> present;
      if (present)
      {
        fct_nD[c] = lesFonctionsnD.Lecture_pour_base_info(ent, cas, fct_nD[c]);
        // The dependence on temperature is not written as such; it is found again from the
        // arguments of the function.
        Note_thermo_dependance(fct_nD[c]);
      }
      else
        og2_libere(fct_nD[c]);
    }
    // Restores the derived squares from the values just read.
    alpha1_carre = alpha1 * alpha1;
    alpha2_carre = alpha2 * alpha2;
    avec_phase = true;
    // Same place as in the writer: after the functions nD and before sortie_post.
    Lecture_para_specifiques(ent, cas);
    ent >> mot >> sortie_post;
    // A failure at any earlier extraction is still visible here, since the stream keeps its failed
    // state. This one test thus covers the labels and values read above.
    KV_VERIF(!ent.fail(), "\n *** erreur en lecture des parametres de la loi ISOHYPER3DORGEAS2 "
                              << "\n IsoHyper3DOrgeas2::Lecture_base_info_loi(.. ");
  }
  // Called for any cas, as the base class part is written in the same way.
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}
