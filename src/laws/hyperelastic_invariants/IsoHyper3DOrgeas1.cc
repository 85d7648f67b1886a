/*
 * Reads, checks, prints, saves and restores the parameters of an isotropic hyperelastic law, and
 * evaluates Q0s and Q0e at a temperature. Reading goes record by record: the main parameters, the
 * phase pairs, the temperature law of Q0s, then that of Q0e, which relies on the one before. A
 * case number for each of the two selects a constant (0), a built-in formula (1) or a curve (2),
 * and the reading, printing, restart and evaluation methods branch on it. Constants derived from
 * the data are not saved but worked out again after a restart. Curves named "_" belong to the law;
 * others are shared.
 */
#include "laws/hyperelastic_invariants/IsoHyper3DOrgeas1.h"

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
#include "laws/framework/VerifCoefLoi.h"

namespace {

const char* const orgeas1_lecture = "IsoHyper3DOrgeas1::LectureDonneesParticulieres(.....**";

// Prints nothing more: the message is already out; the buffer and the reading error.
[[noreturn]] void Orgeas1_erreur_lecture(UtilLecture* entreePrinc, const char* numero)
{
  // The first argument becomes the error number in the text, for example "**13_1--" before the
  // method's name. The throw ends the reading, so callers need no return after this call.
  entreePrinc->MessageBuffer(std::string("**") + numero + "--" + orgeas1_lecture);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// Reads "cle value": the word must be cle (else message texte, the word, error numero).
double Orgeas1_cle_valeur(UtilLecture* entreePrinc, const char* cle, const char* texte, const char* numero)
{
  std::string mot;
  *entreePrinc->flot_donnee >> mot;
  // At the end of the record the extraction leaves mot empty, so a missing key word is caught here
  // like a wrong one.
  if (mot != cle)
  {
    std::cout << texte << mot;
    Orgeas1_erreur_lecture(entreePrinc, numero);
  }
  double x = 0.;
  *entreePrinc->flot_donnee >> x;
  if (entreePrinc->flot_donnee->fail())
  {
    std::cout << "\n erreur en lecture de la valeur qui suit le mot cle " << cle;
    Orgeas1_erreur_lecture(entreePrinc, numero);
  }
  return x;
}

// A number of the first record; a word in its place is a reading error.
double Orgeas1_nombre(UtilLecture* entreePrinc, const char* nom)
{
  double x = 0.;
  *entreePrinc->flot_donnee >> x;
  // The error number is 0 for each parameter read this way; the name in the message tells which
  // one failed.
  if (entreePrinc->flot_donnee->fail())
  {
    std::cout << "\n erreur en lecture du parametre " << nom << " de la loi ISOHYPER3DORGEAS1 ";
    Orgeas1_erreur_lecture(entreePrinc, "0");
  }
  return x;
}

// A curve named "_" was defined inside the law's own data, and the law must delete it. A null
// pointer counts as not owned.
bool Orgeas1_interne(const Courbe1D* c) { return c != nullptr && c->NomCourbe() == "_"; }

// An owned curve is duplicated, because two laws holding the same one would both delete it. A
// shared curve, or null, is passed on as it is.
Courbe1D* Orgeas1_clone(Courbe1D* c) { return Orgeas1_interne(c) ? Courbe1D::New_Courbe1D(*c) : c; }

// Names of the phase pairs in the texts, in the order Q0s, Q0e, mu01, mu02, mu03.
const char* const orgeas1_n[5] = {"nQs=", "nQe=", "nMu1=", "nMu2=", "nMu3="};
// Entry i goes with orgeas1_n[i], n_phase[i] and gamma_phase[i]. The same words are searched for
// in the data and written in the restart record, so the arrays must keep one order.
const char* const orgeas1_gamma[5] = {"gammaQs=", "gammaQe=", "gammaMu1=", "gammaMu2=", "gammaMu3="};

}  // namespace

// ------------------------------------------------------------------ construction

IsoHyper3DOrgeas1::IsoHyper3DOrgeas1()
    : Hyper3D(ISOHYPER3DORGEAS1, CAT_MECANIQUE, false),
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
}

// The derived constants (squares, Tc_r, delta_r, Q0s_T0rQe) are copied, not worked out again. A
// member added to the class must be added here too, or the copy will hold its default.
IsoHyper3DOrgeas1::IsoHyper3DOrgeas1(const IsoHyper3DOrgeas1& a)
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
      Tc_r(a.Tc_r),
      delta_r(a.delta_r),
      Q0s_temperature(Orgeas1_clone(a.Q0s_temperature)),
      cas_Q0e_thermo_dependant(a.cas_Q0e_thermo_dependant),
      T0rQe(a.T0rQe),
      Qe_T0rQe(a.Qe_T0rQe),
      h1(a.h1),
      Q0s_T0rQe(a.Q0s_T0rQe),
      Q0e_temperature(Orgeas1_clone(a.Q0e_temperature))
{
  for (int i = 0; i < 5; ++i)
  {
    n_phase[i] = a.n_phase[i];
    gamma_phase[i] = a.gamma_phase[i];
  }
}

IsoHyper3DOrgeas1::~IsoHyper3DOrgeas1()
{
  Libere(Q0s_temperature);
  Libere(Q0e_temperature);
}

void IsoHyper3DOrgeas1::Libere(Courbe1D*& c)
{
  // The name is tested before the pointer is cleared. Since c is a reference, the member itself
  // becomes null and a second call does nothing.
  if (Orgeas1_interne(c))
    delete c;
  c = nullptr;
}

// ------------------------------------------------------------------ temperature laws

double IsoHyper3DOrgeas1::Q0s_preprogramme(double T) const
{
  // Two hyperbola branches that meet at Tc_r with the value Qrmax / 2: the upper one tends to
  // Qrmax far above, the lower one to 0 far below. With T0r = 308, Gr = 7.5, Qrmax = 570 and ar =
  // 9, both give 285 at T = 346.
  if (T >= Tc_r)
  {
    const double x = T - Tc_r + delta_r;
    return 0.5 * Gr * (x - std::sqrt(ar * ar + x * x)) + Qrmax;
  }
  // The shift delta_r changes sign between the branches; this makes the lower one the mirror image
  // of the upper one about the point (Tc_r, Qrmax / 2).
  const double x = T - Tc_r - delta_r;
  return 0.5 * Gr * (x + std::sqrt(ar * ar + x * x));
}

double IsoHyper3DOrgeas1::Q0s_a_la_temperature(double T) const
{
  // Case 1 needs Tc_r and delta_r already worked out, and case 2 a non-null curve. The member Q0s
  // has a meaning only in case 0.
  switch (cas_Q0s_thermo_dependant)
  {
    case 1:
      return Q0s_preprogramme(T);
    case 2:
      return Q0s_temperature->Valeur(T);
    default:
      return Q0s;
  }
}

double IsoHyper3DOrgeas1::Q0e_a_la_temperature(double T) const
{
  switch (cas_Q0e_thermo_dependant)
  {
    case 1:
      // Q0e moves with the change of Q0s since T0rQe, divided by a slope. With h1 = 1.2, mu02 =
      // 220 and mu03 = 17000 the divisor is 61992, so a rise of 62 in Q0s adds 0.001 to Q0e. At T
      // = T0rQe the result is Qe_T0rQe.
      return Qe_T0rQe + (Q0s_a_la_temperature(T) - Q0s_T0rQe) / (3. * h1 * (mu03 + mu02));
    case 2:
      return Q0e_temperature->Valeur(T);
    default:
      return Q0e;
  }
}

void IsoHyper3DOrgeas1::Calcul_Tc_delta()
{
  // q is the temperature range over which a line of slope Gr climbs to Qrmax. Both Gr and Qrmax
  // must be non-zero, as each ends up as a divisor.
  const double q = Qrmax / Gr;
  Tc_r = T0r + 0.5 * q;
  // This value makes the two branches of Q0s_preprogramme equal at Tc_r. For q = 570 / 7.5 = 76
  // and ar = 9, Tc_r = 308 + 38 = 346 and delta_r = (81 - 5776) / 152 = -37.47.
  delta_r = (ar * ar - q * q) / (2. * q);
}

void IsoHyper3DOrgeas1::Calcul_Q0s_T0rQe()
{
  // The reference value is stored once for case 1 of Q0e. It must be refreshed after a change of
  // the Q0s law or of T0rQe. If Q0s is constant, the difference in Q0e_a_la_temperature is zero
  // and Q0e stays at Qe_T0rQe.
  if (cas_Q0e_thermo_dependant != 0)
    Q0s_T0rQe = Q0s_a_la_temperature(T0rQe);
}

// ------------------------------------------------------------------ reading

void IsoHyper3DOrgeas1::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                    LesFonctions_nD& lesFonctionsnD)
{
  // Used for the first record only; the methods that read the following records take the stream
  // again after NouvelleDonnee.
  std::istream& flot = *entreePrinc->flot_donnee;
  // The text of the record is kept to look for key words before the stream reaches them, which
  // tells whether a number or a word comes next.
  const std::string premier = entreePrinc->ligne_filtree;
  // a block read again starts from the defaults of what it may omit
  Libere(Q0s_temperature);
  Libere(Q0e_temperature);
  cas_Q0s_thermo_dependant = cas_Q0e_thermo_dependant = 0;
  thermo_dependant = false;
  for (int i = 0; i < 5; ++i)
  {
    // Neutral pair: (1 + 0 * cos3phi)^1 = 1, so a parameter whose pair is omitted does not depend
    // on the phase.
    n_phase[i] = 1.;
    gamma_phase[i] = 0.;
  }

  K = Orgeas1_nombre(entreePrinc, "K");
  VerifCoefLoi::Verifie(*entreePrinc, ISOHYPER3DORGEAS1, "K", K, VerifCoefLoi::STRICTEMENT_POSITIF);
  if (premier.find("Q0s_thermo_dependant_") != std::string::npos)
  {
    std::string mot;
    flot >> mot;
    // The search above only shows that the word is somewhere in the record; here it must also
    // stand in the place of Q0s.
    if (mot != "Q0s_thermo_dependant_")
    {
      std::cout << "\n erreur en lecture du parametre Q0s, on attendait le mot cle "
                << " Q0s_thermo_dependant_ et on a lue: " << mot;
      Orgeas1_erreur_lecture(entreePrinc, "1");
    }
    // 0 replaces the "unset" mark, so that TestComplet does not report Q0s as missing when a
    // temperature law supplies it.
    Q0s = 0.;
    // Provisional: it only says that a temperature record follows. Lecture_Q0s_temperature puts
    // the real case, 1 or 2, in its place.
    cas_Q0s_thermo_dependant = 1;
  }
  else
  {
    Q0s = Orgeas1_nombre(entreePrinc, "Q0s");
    // Q0s divides the potential's coefficient h
    if (!(Q0s > 0.) || !std::isfinite(Q0s))
    {
      std::cout << "\n erreur en lecture du parametre Q0s " << Q0s << " ce potentiel n'est pas prevu pour "
                << " fonctionner avec un Q0s negatif ou nul ";
      Orgeas1_erreur_lecture(entreePrinc, "1_2");
    }
  }
  mu01 = Orgeas1_nombre(entreePrinc, "mu01");
  mu02 = Orgeas1_nombre(entreePrinc, "mu02");
  mu03 = Orgeas1_nombre(entreePrinc, "mu03");
  alpha1 = Orgeas1_nombre(entreePrinc, "alpha1");
  alpha2 = Orgeas1_nombre(entreePrinc, "alpha2");
  // The printed texts call the second one alpha3, here, in Affiche and in the restart record; it
  // is the member alpha2.
  if (alpha1 <= 0. || alpha2 <= 0.)
  {
    std::cout << "\n erreur en lecture des parametres alpha1= " << alpha1 << " et alpha3 = " << alpha2
              << " , ces deux parametres doivent etre strictement positifs pour eviter des / par 0 ";
    Orgeas1_erreur_lecture(entreePrinc, "2");
  }
  // The threshold refuses negative values as well as tiny ones. mu01 and mu03 are tested this way,
  // but mu02 is not, so it may be zero.
  if (mu01 < ConstMath::petit)
  {
    std::cout << "\n erreur en lecture du parametre mu1 " << mu01 << " ce potentiel n'est pas prevu pour "
              << " fonctionner avec un mu1 quasi-nul ";
    Orgeas1_erreur_lecture(entreePrinc, "3");
  }
  if (mu03 < ConstMath::petit)
  {
    std::cout << "\n erreur en lecture du parametre mu3 " << mu03 << " ce potentiel n'est pas prevu pour "
              << " fonctionner avec un mu3 quasi-nul ";
    Orgeas1_erreur_lecture(entreePrinc, "4");
  }
  if (premier.find("Q0e_thermo_dependant_") != std::string::npos)
  {
    std::string mot;
    flot >> mot;
    if (mot != "Q0e_thermo_dependant_")
    {
      std::cout << "\n erreur en lecture du parametre Q0e, on attendait le mot cle "
                << " Q0e_thermo_dependant_ et on a lue: " << mot;
      Orgeas1_erreur_lecture(entreePrinc, "1_1");
    }
    Q0e = 0.;
    // Provisional like the case of Q0s, and settled by Lecture_Q0e_temperature.
    cas_Q0e_thermo_dependant = 1;
  }
  else
  {
    Q0e = Orgeas1_nombre(entreePrinc, "Q0e");
  }
  const bool phase = premier.find("avec_phase") != std::string::npos;
  if (phase)
  {
    std::string mot;
    flot >> mot;
    if (mot != "avec_phase")
    {
      std::cout << "\n erreur en lecture, on attendait le mot cle avec_phase et on a lue: " << mot;
      Orgeas1_erreur_lecture(entreePrinc, "1_3");
    }
    // Done before NouvelleDonnee, which moves on to the next record: what is left on this one can
    // no longer be examined afterwards.
    Verifie_reste_options(entreePrinc);
    entreePrinc->NouvelleDonnee();
    Lecture_phase(entreePrinc);
  }
  // Set once the phase record has been read without error; a block without the key word turns the
  // phase off, even after an earlier block that had it.
  avec_phase = phase;
  // This record comes before that of Q0e because the latter ends by evaluating Q0s at T0rQe, which
  // needs the Q0s law complete.
  if (cas_Q0s_thermo_dependant != 0)
  {
    Verifie_reste_options(entreePrinc);
    entreePrinc->NouvelleDonnee();
    Lecture_Q0s_temperature(entreePrinc, lesCourbes1D);
  }
  if (cas_Q0e_thermo_dependant != 0)
  {
    Verifie_reste_options(entreePrinc);
    entreePrinc->NouvelleDonnee();
    Lecture_Q0e_temperature(entreePrinc, lesCourbes1D);
  }
  // the family options on the last record read, then the common tail
  Lecture_fin_bloc(entreePrinc, lesCourbes1D, lesFonctionsnD, true);
  // These follow alpha1 and alpha2 and must be renewed wherever the two are set, as the restart
  // reading also does.
  alpha1_carre = alpha1 * alpha1;
  alpha2_carre = alpha2 * alpha2;
}

void IsoHyper3DOrgeas1::Lecture_phase(UtilLecture* entreePrinc)
{
  std::istream& flot = *entreePrinc->flot_donnee;
  const char* const textes[5] = {
      "\n erreur en lecture des parametres de phase pour Q0sig_rev, on attendait les mots cles "
      " nQs= et gammaQs= et on a lue: ",
      "\n erreur en lecture des parametres de phase pour Qeps_rev, on attendait les mots cles "
      " nQe= et gammaQe= et on a lue: ",
      "\n erreur en lecture des parametres de phase pour mu1_rev, on attendait les mots cles "
      " nMu1= et gammaMu1= et on a lue: ",
      "\n erreur en lecture des parametres de phase pour mu2_rev, on attendait les mots cles "
      " nMu2= et gammaMu2= et on a lue: ",
      "\n erreur en lecture des parametres de phase pour mu3_rev, on attendait les mots cles "
      " nMu3= et gammaMu3= et on a lue: "};
  const char* const numeros[5] = {"5", "6", "71", "7", "8"};
  for (int i = 0; i < 5; ++i)
  {
    // A pair may be left out, but those present must keep the order of the array, since the stream
    // is read once. With only nQs= and nMu2= given, i = 1, 2 and 4 are skipped; with nMu2= first,
    // the word read for nQs= is wrong and error 5 follows.
    if (entreePrinc->ligne_filtree.find(orgeas1_n[i]) == std::string::npos)
      continue;
    std::string mot1, mot2;
    double n = 0., gamma = 0.;
    flot >> mot1 >> n >> mot2 >> gamma;
    // If n is not a number the stream fails and mot2 stays empty, so that case ends here. The test
    // of the stream below catches a bad gamma.
    if (mot1 != orgeas1_n[i] || mot2 != orgeas1_gamma[i])
    {
      std::cout << textes[i] << mot1 << " " << mot2;
      Orgeas1_erreur_lecture(entreePrinc, numeros[i]);
    }
    if (flot.fail())
    {
      std::cout << "\n erreur en lecture des valeurs de " << orgeas1_n[i] << " et " << orgeas1_gamma[i];
      Orgeas1_erreur_lecture(entreePrinc, numeros[i]);
    }
    // Stored only when both words and both numbers are right; otherwise the pair keeps its neutral
    // default.
    n_phase[i] = n;
    gamma_phase[i] = gamma;
  }
}

void IsoHyper3DOrgeas1::Lecture_Q0s_temperature(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D)
{
  std::istream& flot = *entreePrinc->flot_donnee;
  std::string mot;
  flot >> mot;
  if (mot != "cas_Q0s_thermo_dependant_")
  {
    std::cout << "\n erreur en lecture du parametre cas_Q0s_thermo_dependant, on attendait le mot cle "
              << " cas_Q0s_thermo_dependant_ et on a lue: " << mot;
    Orgeas1_erreur_lecture(entreePrinc, "9");
  }
  int cas = 0;
  flot >> cas;
  // An unreadable number becomes 0, which is neither 1 nor 2, and so ends in the error on the type
  // of dependence.
  if (flot.fail())
    cas = 0;
  if (cas == 1)
  {
    // The four words are expected in this fixed order, each followed by its value;
    // Orgeas1_cle_valeur stops at the first that differs.
    T0r = Orgeas1_cle_valeur(entreePrinc, "T0r=",
                             "\n erreur en lecture du parametre T0r, on attendait le mot cle "
                             " T0r= et on a lue: ",
                             "10");
    Gr = Orgeas1_cle_valeur(entreePrinc, "Gr=",
                            "\n erreur en lecture du parametre Gr, on attendait le mot cle "
                            " Gr= et on a lue: ",
                            "11");
    Qrmax = Orgeas1_cle_valeur(entreePrinc, "Qrmax=",
                               "\n erreur en lecture du parametre Qrmax, on attendait le mot cle "
                               " Qrmax= et on a lue: ",
                               "12");
    ar = Orgeas1_cle_valeur(entreePrinc, "ar=",
                            "\n erreur en lecture du parametre ar, on attendait le mot cle "
                            " ar= et on a lue: ",
                            "13");
    // Gr and Qrmax divide the constants of the function, whose values must stay positive
    if (!(Gr > 0.) || !(Qrmax > 0.) || !std::isfinite(Gr) || !std::isfinite(Qrmax))
    {
      std::cout << "\n erreur en lecture des parametres Gr= " << Gr << " et Qrmax= " << Qrmax
                << " , ces deux parametres doivent etre strictement positifs ";
      Orgeas1_erreur_lecture(entreePrinc, "13_1");
    }
    // After the test on Gr and Qrmax, because the formulas divide by both.
    Calcul_Tc_delta();
  }
  else if (cas == 2)
  {
    // The curve may be one defined on the spot, named "_", or a registered one; Libere and the
    // copy tell them apart by that name.
    Q0s_temperature = Lecture_courbe(entreePrinc, lesCourbes1D);
  }
  else
  {
    std::cout << "\n erreur en lecture du type de dependance de Q0s de la temperature "
              << " actuellement seules les cas 1 et 2 sont possible et on a lue: " << cas;
    Orgeas1_erreur_lecture(entreePrinc, "14");
  }
  // Replaces the provisional value, and only now: an error above leaves through an exception.
  cas_Q0s_thermo_dependant = cas;
  thermo_dependant = true;
}

void IsoHyper3DOrgeas1::Lecture_Q0e_temperature(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D)
{
  std::istream& flot = *entreePrinc->flot_donnee;
  std::string mot;
  flot >> mot;
  if (mot != "cas_Q0e_thermo_dependant_")
  {
    std::cout << "\n erreur en lecture du parametre cas_Q0e_thermo_dependant, on attendait le mot cle "
              << " cas_Q0e_thermo_dependant_ et on a lue: " << mot;
    Orgeas1_erreur_lecture(entreePrinc, "15");
  }
  int cas = 0;
  flot >> cas;
  if (flot.fail())
    cas = 0;
  if (cas == 1)
  {
    // Temperature and value of Q0e at the reference state, then the factor h1 of the slope: the
    // same fixed order of words as for Q0s.
    T0rQe = Orgeas1_cle_valeur(entreePrinc, "T0rQe=",
                               "\n erreur en lecture du parametre T0rQe, on attendait le mot cle "
                               " T0rQe= et on a lue: ",
                               "16");
    Qe_T0rQe = Orgeas1_cle_valeur(entreePrinc, "Qe_T0rQe=",
                                  "\n erreur en lecture du parametre Qe_T0rQe, on attendait le mot cle "
                                  " Qe_T0rQe= et on a lue: ",
                                  "17");
    h1 = Orgeas1_cle_valeur(entreePrinc, "h1=",
                            "\n erreur en lecture du parametre h1, on attendait le mot cle "
                            " h1= et on a lue: ",
                            "17");
    // h1 (mu02 + mu03) divides the change of Q0e
    if (!(h1 * (mu02 + mu03) > 0.) || !std::isfinite(h1))
    {
      // The product is tested, not h1 alone, because mu02 may be zero or negative and the whole
      // product is the divisor.
      std::cout << "\n erreur en lecture du parametre h1= " << h1
                << " , h1 * (mu2+mu3) doit etre strictement positif ";
      Orgeas1_erreur_lecture(entreePrinc, "17_1");
    }
  }
  else if (cas == 2)
  {
    Q0e_temperature = Lecture_courbe(entreePrinc, lesCourbes1D);
  }
  else
  {
    std::cout << "\n erreur en lecture du type de dependance de Q0e de la temperature "
              << " actuellement seules les cas 1 et 2 sont possible et on a lue: " << cas;
    Orgeas1_erreur_lecture(entreePrinc, "18");
  }
  cas_Q0e_thermo_dependant = cas;
  thermo_dependant = true;
  // T0rQe is known from the lines above and the Q0s law from the record before, so the reference
  // value can now be worked out.
  Calcul_Q0s_T0rQe();
}

// ------------------------------------------------------------------ printing

void IsoHyper3DOrgeas1::Affiche() const
{
  std::cout << " \n loi de comportement 3D hyperelastique isotrope Orgeas 1 : " << Nom_comp(Id_comport())
            << " parametres : \n";
  std::cout << " K= " << K;
  if (cas_Q0s_thermo_dependant != 0)
  {
    std::cout << " Q0s thermo dependant, cas= " << cas_Q0s_thermo_dependant;
    if (cas_Q0s_thermo_dependant == 1)
      std::cout << " T0r= " << T0r << " Gr= " << Gr << " Qrmax= " << Qrmax << " ar= " << ar;
    else if (Q0s_temperature != nullptr)
    {
      std::cout << " courbe Q0s=f(T): " << Q0s_temperature->NomCourbe();
      // A registered curve is shown by its name; for one named "_" the name tells nothing, so its
      // content is printed too.
      if (Orgeas1_interne(Q0s_temperature))
        Q0s_temperature->Affiche();
    }
  }
  else
    std::cout << " ; Q0s = " << Q0s;
  std::cout << " ; mu01 = " << mu01 << " ; mu02 = " << mu02 << " ; mu03 = " << mu03 << " ; alpha1 = " << alpha1
            << " ; alpha3 = " << alpha2;
  if (cas_Q0e_thermo_dependant != 0)
  {
    std::cout << " Q0e thermo dependant, cas= " << cas_Q0e_thermo_dependant;
    if (cas_Q0e_thermo_dependant == 1)
      std::cout << " T0rQe= " << T0rQe << " Qe_T0rQe= " << Qe_T0rQe << " h1= " << h1;
    else if (Q0e_temperature != nullptr)
    {
      std::cout << " courbe Q0e=f(T): " << Q0e_temperature->NomCourbe();
      if (Orgeas1_interne(Q0e_temperature))
        Q0e_temperature->Affiche();
    }
  }
  else
    std::cout << " ; Q0e = " << Q0e;
  // All five pairs are printed, including those left at 1 and 0 because the data omitted them.
  if (avec_phase)
    for (int i = 0; i < 5; ++i)
      std::cout << "\n " << orgeas1_n[i] << " " << n_phase[i] << " " << orgeas1_gamma[i] << " " << gamma_phase[i];
  std::cout << std::endl;
  Affiche_don_classe_abstraite();
}

void IsoHyper3DOrgeas1::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  // An empty answer counts as "o", the short form. Only o, O or the digit 0 give the short form;
  // another answer adds the commented examples.
  const std::string rep = lect_return_defaut(false, "o");
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  // Without an open command file the example is skipped, but the questions of the base class still
  // follow.
  if (p != nullptr)
  {
    std::ostream& sort = *p;
    sort << "\n# .......  loi de comportement 3D hyperelastique isotrope Orgeas 1  ........"
         << "\n#-------------------------------------------------------------------------------------"
         << "\n#     K      |     Q0s     |   mu01     |   mu02  |  mu03    | alpha1 |  alpha2 |    Q0e   |"
         << "\n#-------------------------------------------------------------------------------------"
         << "\n     160000        150       17000       220     17000     0.002      0.004     0.01   ";
    if (rep != "o" && rep != "O" && rep != "0")
    {
      sort << "\n# ... dependance a la phase ......"
           << "\n# il est possible de faire dependre Q0s, Q0e, mu1, mu2 et mu3 de la phase, pour cela on met"
           << "\n# le mot cle avec_phase apres Q0e, et sur la ligne suivante les 10 coefficients "
           << "\n# X = X_lu / (1 + gamma cos3phi)^n, des couples peuvent etre omis mais l'ordre doit etre respecte"
           << "\n#  160000     150      17000    220    17000    0.002   0.004    0.01  avec_phase "
           << "\n # nQs= 0.2 gammaQs= 0.5  nQe= 0.2 gammaQe= 0.5  nMu1= 0.2 gammaMu1= 0.5 nMu2= 0.2 gammaMu2= 0.5 "
              " nMu3= 0.2 gammaMu3= 0.5  "
           << "\n # noter qu'il ne faut pas que mu3 devienne nulle"
           << "\n# ... dependance a la temperature ......"
           << "\n# seuls Q0s et Q0e peuvent dependre de la temperature, les mots cles remplacent alors les valeurs"
           << "\n# et les cas sont definis sur les lignes qui suivent "
           << "\n#  160000     Q0s_thermo_dependant_   17000    220    17000    0.002   0.004    Q0e_thermo_dependant_ "
              " avec_phase "
           << "\n # nQs= 1.1 gammaQs= 1.  nQe= 1.1 gammaQe= 1.  nMu2= 1.1 gammaMu2= 1.  nMu3= 1.1 gammaMu3= 1.  "
           << "\n #  cas_Q0s_thermo_dependant_  1  T0r= 308  Gr= 7.5   Qrmax=  570    ar= 9 "
           << "\n #  cas_Q0e_thermo_dependant_  1  T0rQe= 308 Qe_T0rQe= 0.01 h1= 1.2"
           << "\n # cas 1 pour Q0s: une fonction preprogrammee des parametres qui suivent "
           << "\n # cas 2 pour Q0s: le nom d'une courbe deja definie, ex: "
           << "\n #  cas_Q0s_thermo_dependant_  2  courbe_evol_Q0s "
           << "\n # cas 1 pour Q0e: "
           << "\n # la thermo-dépendance est fonction de la pente mu3+mu2 -> Qe(T) = Qe(T0rQe) + "
              "(Qs(T)-Qs(T0rQe))/(3.* h1 * (mu3+mu2)) "
           << "\n # ex:  cas_Q0e_thermo_dependant_  1  T0rQe= 273  Qe_T0rQe= 0.07  h1= 1.2 "
           << "\n # cas 2 pour Q0e: le nom d'une courbe deja definie, ex: "
           << "\n #  cas_Q0e_thermo_dependant_  2  courbe_evol_Q0e "
           << "\n# ... parametres de la famille, a la fin de la derniere ligne des donnees ......"
           << "\n#    limite_inf_Qeps_  8.5e-5  limite_inf_bIIb_ 36.e-10 "
           << "\n#    avec_regularisation_  1.e-12 "
           << "\n#    sortie_post_  1 ";
    }
    sort << std::endl;
  }
  Info_commande_LoisDeComp_hyper3D(entreePrinc);
  Info_commande_don_LoisDeComp(entreePrinc);
}

// ------------------------------------------------------------------ completeness

int IsoHyper3DOrgeas1::TestComplet()
{
  // The base's verdict is the starting value; the tests below can only lower it to 0, never raise
  // it.
  int ret = Hyper3D::TestComplet();
  const std::string nom = Nom_comp(Id_comport());
  // Captures ret by reference and does not return from the method, so several missing groups are
  // each reported in one call, each time with the full list of parameters.
  auto manque = [&](const char* texte) {
    std::cout << texte << nom << "\n";
    Affiche();
    ret = 0;
  };
  // The default constructor gives this value to the parameters, so equality with it means "never
  // set".
  const double u = ConstMath::tresgrand;
  if (K == u || Q0s == u || mu01 == u || mu02 == u || mu03 == u || alpha1 == u || alpha2 == u || Q0e == u)
    manque(" \n Les parametres ne sont pas defini pour  la loi ");
  // Asked only in case 1: with a constant or a curve these four keep the unset value, and that is
  // normal.
  if (cas_Q0s_thermo_dependant == 1 && (T0r == u || Gr == u || Qrmax == u || ar == u))
    manque(" \n un des parametres T0r, Gr, Qrmax ou ar n'est pas defini pour  la loi ");
  if (cas_Q0s_thermo_dependant == 2 && Q0s_temperature == nullptr)
    manque(" \n la loi Q0s(T) n'est pas defini pour  la loi ");
  if (cas_Q0e_thermo_dependant == 1 && (T0rQe == u || Qe_T0rQe == u || h1 == u))
    manque(" \n un des parametres T0rQe, Qe_T0rQe ou h1 n'est pas defini pour  la loi ");
  if (cas_Q0e_thermo_dependant == 2 && Q0e_temperature == nullptr)
    manque(" \n la loi Q0e(T) n'est pas defini pour  la loi ");
  return ret;
}

// ------------------------------------------------------------------ moduli

double IsoHyper3DOrgeas1::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  // Initial shear slope, without phase or temperature. With the bulk modulus K/3, the usual 9 k G
  // / (3 k + G) becomes 3 K G / (K + G): K = 160000 and G = 17220 give 46640.
  const double G = mu01 + mu02;
  return 3. * K * G / (K + G);
}

double IsoHyper3DOrgeas1::Module_compressibilite_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  // Consistent with the Young modulus above: K is three times the bulk modulus, so 160000 gives
  // 53333. Time, strain and point record are not used.
  return K / 3.;
}

double IsoHyper3DOrgeas1::HsurH0(SaveResul*) const { return ConstMath::tresgrand; }

// ------------------------------------------------------------------ restart

void IsoHyper3DOrgeas1::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  // The law's own data are written in case 1 only, while the base's part at the end is written in
  // every case.
  if (cas == 1)
  {
    GardePrecision garde(sort, ParaGlob::NbdigdoCA());
    // Each label must be a single word without spaces: the reader skips labels one by one, mostly
    // without comparing them, so a label added, split or removed shifts all that follows.
    sort << "  module_dilatation " << K << " cas_Q0s_thermo_dependant " << cas_Q0s_thermo_dependant;
    if (cas_Q0s_thermo_dependant == 0)
      sort << " Q0s " << Q0s;
    else if (cas_Q0s_thermo_dependant == 1)
      sort << " T0r= " << T0r << " Gr= " << Gr << " Qrmax= " << Qrmax << " ar= " << ar << " ";
    else
    {
      sort << " Q0s(T) ";
      // Only case 2 writes a curve. Its label Q0s(T) is one of the two that the reader compares,
      // the other being Q0e(T).
      LesCourbes1D::Ecriture_pour_base_info(sort, cas, Q0s_temperature);
    }
    sort << "  mu01 " << mu01 << "  mu02 " << mu02 << "  mu03 " << mu03 << " alpha1 " << alpha1 << " alpha3 "
         << alpha2 << " ";
    sort << " cas_Q0e_thermo_dependant " << cas_Q0e_thermo_dependant;
    if (cas_Q0e_thermo_dependant == 0)
      sort << " Q0e " << Q0e;
    else if (cas_Q0e_thermo_dependant == 1)
      sort << " T0rQe= " << T0rQe << " Qe_T0rQe= " << Qe_T0rQe << " h1= " << h1 << " ";
    else
    {
      sort << " Q0e(T) ";
      LesCourbes1D::Ecriture_pour_base_info(sort, cas, Q0e_temperature);
    }
    // Written as 0 or 1, the form in which a stream reads a bool by default.
    sort << " avec_phase " << (avec_phase ? 1 : 0);
    if (avec_phase)
      for (int i = 0; i < 5; ++i)
        sort << "\n " << orgeas1_n[i] << " " << n_phase[i] << " " << orgeas1_gamma[i] << " " << gamma_phase[i];
    Ecriture_para_specifiques(sort, cas);
    sort << " sortie_post= " << sortie_post << " ";
  }
  Ecriture_don_base_info(sort, cas);
}

void IsoHyper3DOrgeas1::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                              LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    // The order of the extractions mirrors Ecriture_base_info_loi exactly; a change in one method
    // must be made in the other.
    ent >> mot >> K >> mot >> cas_Q0s_thermo_dependant;
    switch (cas_Q0s_thermo_dependant)
    {
      case 0:
        ent >> mot >> Q0s;
        // A curve held before the restart is dropped when the record says constant or formula; in
        // case 2 it is handed to the curve reader instead.
        Libere(Q0s_temperature);
        break;
      case 1:
        ent >> mot >> T0r >> mot >> Gr >> mot >> Qrmax >> mot >> ar;
        // Tc_r and delta_r are not in the record, so they are rebuilt as soon as their four
        // constants are read.
        Calcul_Tc_delta();
        Libere(Q0s_temperature);
        break;
      case 2:
        ent >> mot;
        KV_VERIF(mot == "Q0s(T)",
                 "\n erreur en lecture de la fonction temperature, on attendait Q0s(T) et on a lue "
                     << mot << "\n IsoHyper3DOrgeas1::Lecture_base_info_loi(...");
        // The current curve goes in and the returned pointer takes its place, so the member must
        // be valid or null before this call.
        Q0s_temperature = lesCourbes1D.Lecture_pour_base_info(ent, cas, Q0s_temperature);
        break;
      default:
        KV_ARRET("\n erreur cas_Q0s_thermo_dependant= " << cas_Q0s_thermo_dependant
                                                        << " cas non pris en compte !!!! dans Lecture_base_info_loi(.. "
                                                        << "\n IsoHyper3DOrgeas1::Lecture_base_info_loi(..");
    }
    ent >> mot >> mu01 >> mot >> mu02 >> mot >> mu03 >> mot >> alpha1 >> mot >> alpha2;
    ent >> mot >> cas_Q0e_thermo_dependant;
    switch (cas_Q0e_thermo_dependant)
    {
      case 0:
        ent >> mot >> Q0e;
        Libere(Q0e_temperature);
        break;
      case 1:
        ent >> mot >> T0rQe >> mot >> Qe_T0rQe >> mot >> h1;
        Libere(Q0e_temperature);
        break;
      case 2:
        ent >> mot;
        KV_VERIF(mot == "Q0e(T)",
                 "\n erreur en lecture de la fonction temperature, on attendait Q0e(T) et on a lue "
                     << mot << "\n IsoHyper3DOrgeas1::Lecture_base_info_loi(...");
        Q0e_temperature = lesCourbes1D.Lecture_pour_base_info(ent, cas, Q0e_temperature);
        break;
      default:
        KV_ARRET("\n erreur cas_Q0e_thermo_dependant= " << cas_Q0e_thermo_dependant
                                                        << " cas non pris en compte !!!! dans Lecture_base_info_loi(.. "
                                                        << "\n IsoHyper3DOrgeas1::Lecture_base_info_loi(..");
    }
    // Not stored in the record: it follows from the two cases.
    thermo_dependant = cas_Q0s_thermo_dependant != 0 || cas_Q0e_thermo_dependant != 0;
    // Placed after both temperature laws are read, since it evaluates Q0s at T0rQe and neither is
    // complete earlier.
    Calcul_Q0s_T0rQe();
    bool phase = false;
    ent >> mot >> phase;
    avec_phase = phase;
    // The writer puts out the five pairs together, so none may be skipped here, unlike in
    // Lecture_phase.
    if (avec_phase)
      for (int i = 0; i < 5; ++i)
        ent >> mot >> n_phase[i] >> mot >> gamma_phase[i];
    alpha1_carre = alpha1 * alpha1;
    alpha2_carre = alpha2 * alpha2;
    Lecture_para_specifiques(ent, cas);
    ent >> mot >> sortie_post;
    // One test at the end is enough for the numbers: once an extraction fails, the stream stays in
    // error and the following ones do nothing.
    KV_VERIF(!ent.fail(), "\n erreur en lecture des donnees de la loi ISOHYPER3DORGEAS1 "
                              << "\n IsoHyper3DOrgeas1::Lecture_base_info_loi(..");
  }
  // Called in every case, after the law's own data when there are some, in the order of the
  // writing.
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}
