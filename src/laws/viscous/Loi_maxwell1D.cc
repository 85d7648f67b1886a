/*
 * Reads, prints, saves and restores the parameters of a one-dimensional viscoelastic law and
 * computes its stress, tangent and energies. Both stress methods take the same path: refresh E, mu
 * and xn from their curves, form the step coefficients Et and c from the current time increment,
 * call Contrainte, then Energies. The refresh overwrites the values held in the object, so it has
 * to come before the coefficients. Curves named "_" belong to the law and are cloned and deleted
 * with it; the others are only pointed to.
 */
#include "laws/viscous/Loi_maxwell1D.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/VariablesTemps.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "laws/framework/VerifCoefLoi.h"
#include "nodes/DdlElement.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur.h"

// TestComplet and Info_commande_LoisDeComp recognise an unset E or mu by exact equality with this
// mark, which the header spells as a literal; the build stops if it no longer matches
// ConstMath::trespetit.
static_assert(Loi_maxwell1D::non_defini == -ConstMath::trespetit, "mark of an unset E or mu");

namespace {

// The name "_" marks a curve the law owns. A null pointer counts as not owned, so the two helpers
// below accept null.
bool InterneMaxwell1D(const Courbe1D* c) { return c != nullptr && c->NomCourbe() == "_"; }

// Deletes the curve only when the law owns it but nulls the pointer in both cases, so a second
// call on the same pointer does nothing.
void LibereMaxwell1D(Courbe1D*& c)
{
  if (InterneMaxwell1D(c))
    delete c;
  c = nullptr;
}

// Only an owned curve is duplicated, since two laws holding the same one would both delete it. A
// shared curve, or null, is returned as it is.
Courbe1D* CloneMaxwell1D(Courbe1D* c) { return InterneMaxwell1D(c) ? Courbe1D::New_Courbe1D(*c) : c; }

// n only numbers the error text. The exception leaves the reading at once, so the code after a
// failed keyword test can rely on the keyword having been read.
[[noreturn]] void ErreurMaxwell1D(UtilLecture* entreePrinc, const std::string& message, int n)
{
  std::cout << message;
  entreePrinc->MessageBuffer("**erreur" + std::to_string(n) + " Loi_maxwell1D::LectureDonneesParticulieres (...**");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// Without time variables the increment is 0. For mu > 0 this gives Et = 0 and c = 0, so the stress
// at t is kept and the equivalent modulus is E.
double DeltatMaxwell1D()
{
  const VariablesTemps* vt = ParaGlob::Variables_de_temps();
  return vt != nullptr ? vt->IncreTempsCourant() : 0.;
}

// Gives back the tensor temporaries on every exit of a computation.
class LiberationMaxwell1D
{
 public:
  LiberationMaxwell1D() = default;
  ~LiberationMaxwell1D() { LibereTenseur(); }
  LiberationMaxwell1D(const LiberationMaxwell1D&) = delete;
  LiberationMaxwell1D& operator=(const LiberationMaxwell1D&) = delete;
};

const char* const suivi_courbe_maxwell1D = " suivi du nom d'une courbe de charge ou de la courbe elle meme ";

}  // namespace

Loi_maxwell1D::Loi_maxwell1D() : Loi_comp_abstraite(MAXWELL1D, CAT_THERMO_MECANIQUE, 1) {}

Loi_maxwell1D::Loi_maxwell1D(const Loi_maxwell1D& a)
    : Loi_comp_abstraite(a),
      E(a.E),
      mu(a.mu),
      E_temperature(CloneMaxwell1D(a.E_temperature)),
      mu_temperature(CloneMaxwell1D(a.mu_temperature)),
      type_derivee(a.type_derivee),
      xn(a.xn),
      xn_temperature(CloneMaxwell1D(a.xn_temperature)),
      simple(a.simple)
{
}

Loi_maxwell1D::~Loi_maxwell1D() { Libere_courbes(); }

void Loi_maxwell1D::Libere_courbes()
{
  LibereMaxwell1D(E_temperature);
  LibereMaxwell1D(mu_temperature);
  LibereMaxwell1D(xn_temperature);
}

// ------------------------------------------------------------------ reading

void Loi_maxwell1D::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                LesFonctions_nD& lesFonctionsnD)
{
  // The stream pointer is dereferenced at each use rather than once, so the reading follows it if
  // NouvelleDonnee changes it.
  auto flot = [entreePrinc]() -> std::istream& { return *entreePrinc->flot_donnee; };
  const char* fin = "fin_coeff_MAXWELL1D";
  // A second reading of the same object starts without curves; one left over would take precedence
  // over a constant read now, because Mise_a_jour_parametres overwrites the constant from the
  // curve.
  Libere_courbes();
  std::string mot;
  flot() >> mot;
  if (mot != "E=")
    ErreurMaxwell1D(entreePrinc, "\n erreur en lecture du module d'young, on aurait du lire le mot E=", 1);
  // The search only tells that the keyword is somewhere on the record. The word read next is
  // compared again, so a keyword preceded by something else is an error.
  if (Contient(entreePrinc, "E_thermo_dependant_"))
  {
    thermo_dependant = true;
    flot() >> mot;
    if (mot != "E_thermo_dependant_")
      ErreurMaxwell1D(entreePrinc,
                      std::string("\n erreur en lecture de la thermodependance de E, on aurait du lire le mot cle "
                                  "E_thermo_dependant_") + suivi_courbe_maxwell1D,
                      2);
    E_temperature = Lecture_courbe(entreePrinc, lesCourbes1D);
    // A curve for E closes its record: mu= is expected on the following one. With a constant E,
    // mu= follows on the same record.
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "la courbe de E_thermo_dependant_");
    entreePrinc->NouvelleDonnee();
  }
  else
  {
    E = VerifCoefLoi::Lit(*entreePrinc, Id_comport(), "E=", VerifCoefLoi::STRICTEMENT_POSITIF);
  }
  flot() >> mot;
  if (mot != "mu=")
    ErreurMaxwell1D(entreePrinc, "\n erreur en lecture de la viscosite, on aurait du lire le mot mu=", 3);
  if (Contient(entreePrinc, "mu_thermo_dependant_"))
  {
    thermo_dependant = true;
    flot() >> mot;
    if (mot != "mu_thermo_dependant_")
      ErreurMaxwell1D(entreePrinc,
                      std::string("\n erreur en lecture de la thermodependance de mu, on aurait du lire le mot cle "
                                  "mu_thermo_dependant_") + suivi_courbe_maxwell1D,
                      4);
    mu_temperature = Lecture_courbe(entreePrinc, lesCourbes1D);
    // The end keyword may stand right after the curve. Moving to the next record in that case
    // would skip it, and the test for it at the end of the block would fail.
    if (!Contient(entreePrinc, fin))
    {
      VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "la courbe de mu_thermo_dependant_");
      entreePrinc->NouvelleDonnee();
    }
  }
  else
  {
    mu = VerifCoefLoi::Lit(*entreePrinc, Id_comport(), "mu=", VerifCoefLoi::POSITIF_OU_NUL);
  }
  // Set again before the optional keyword, so a block without type_derivee gets the default even
  // if the object held another choice.
  type_derivee = -1;
  // The options are looked for on the current record only: that of a constant mu, or the one after
  // a mu curve. type_derivee has to come before xn=, since any other word met first is reported as
  // one too many.
  if (Contient(entreePrinc, "type_derivee"))
  {
    int v = -1;
    // nothing stands before the keyword on its record
    flot() >> mot;
    if (mot != "type_derivee")
      VerifCoefLoi::Mot_de_trop(*entreePrinc, Id_comport(), mot, "les coefficients");
    flot() >> v;
    // A value out of range is not fatal: 2, for example, prints the message and the law goes on
    // with -1.
    if (flot().fail() || v < -1 || v > 1)
    {
      std::cout << "\n le type de derivee indique pour la loi de maxwell1D:  " << v
                << " n'est pas acceptable (uniquement -1 ou 0 ou 1), on utilise le type par defaut (-1)"
                << " qui correspon \u00e0 la derivee de Liedeux fois covariantes";
      v = -1;
    }
    type_derivee = v;
  }
  // Without xn= the law is marked simple with xn = 1; Affiche then leaves the coefficient out.
  simple = true;
  xn = 1.;
  if (Contient(entreePrinc, "xn="))
  {
    flot() >> mot;
    if (mot != "xn=")
      ErreurMaxwell1D(entreePrinc, "\n erreur en lecture de la loi de maxwell1D, on attendait xn= et un nombre ", 5);
    simple = false;
    if (Contient(entreePrinc, "xn_thermo_dependant_"))
    {
      thermo_dependant = true;
      flot() >> mot;
      if (mot != "xn_thermo_dependant_")
        ErreurMaxwell1D(entreePrinc,
                        std::string("\n erreur en lecture de la thermodependance de xn, on aurait du lire le mot cle "
                                    "xn_thermo_dependant_") + suivi_courbe_maxwell1D,
                        6);
      xn_temperature = Lecture_courbe(entreePrinc, lesCourbes1D);
      if (!Contient(entreePrinc, fin))
      {
        VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "la courbe de xn_thermo_dependant_");
        entreePrinc->NouvelleDonnee();
      }
    }
    else
    {
      flot() >> xn;
      if (flot().fail())
        ErreurMaxwell1D(entreePrinc, "\n erreur en lecture de la loi de maxwell1D, on attendait xn= et un nombre ", 5);
    }
  }
  // The end keyword may close the current record or stand on the next one. Only one record is
  // advanced, after checking that nothing unread is left on the current one.
  if (!Contient(entreePrinc, fin))
  {
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport());
    entreePrinc->NouvelleDonnee();
  }
  // without its end keyword the block would swallow the record that follows it
  if (!Contient(entreePrinc, fin))
  {
    std::cout << "\n erreur en lecture de la loi MAXWELL1D, on attendait le mot cle " << fin
              << " qui termine les donnees de la loi ";
    entreePrinc->MessageBuffer("**erreur fin Loi_maxwell1D::LectureDonneesParticulieres (...**");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  // The end keyword is the one word still accepted on this record; the deformation type and
  // comment level are read after it.
  VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {fin});
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
}

// ------------------------------------------------------------------ printing, help, test

void Loi_maxwell1D::Affiche() const
{
  std::cout << " \n loi de comportement maxwell 1D ";
  // With a curve, its name is printed rather than E, which then only holds the value at the last
  // temperature evaluated, or the unset mark before that. The same goes for mu and xn.
  if (E_temperature != nullptr)
    std::cout << " module d'young thermo dependant "
              << " courbe E=f(T): " << E_temperature->NomCourbe() << " ";
  else
    std::cout << " module d'young  E = " << E;
  if (mu_temperature != nullptr)
    std::cout << " viscosite thermo dependant "
              << " courbe mu=f(T): " << mu_temperature->NomCourbe() << " ";
  else
    std::cout << " viscosite mu= " << mu;
  switch (type_derivee)
  {
    case 0: std::cout << ", et derivee de Liedeux fois covariantes pour la contrainte"; break;
    case 1: std::cout << ", et derivee de Liedeux fois contravariantes pour la contrainte"; break;
    case -1: std::cout << ", et derivee de jauman pour la contrainte"; break;
    default: break;
  }
  if (!simple)
  {
    if (xn_temperature != nullptr)
      std::cout << " coef non lineaire thermo dependant "
                << " courbe xn=f(T): " << xn_temperature->NomCourbe() << " ";
    else
      std::cout << " coef non lin xn= " << xn;
  }
  std::cout << "\n";
  Affiche_don_classe_abstraite();
}

void Loi_maxwell1D::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  // The sample values are written into the law itself, not into a copy, so after this call E and
  // mu no longer count as unset. A value already defined is kept and printed instead.
  if (E == non_defini)
    E = 110000.;
  if (mu == non_defini)
  {
    // xn gets its sample value only together with mu; with mu already set, the xn held by the law
    // is printed.
    mu = 0.15;
    xn = 1.1;
  }
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  if (p == nullptr)
    return;
  std::ostream& sort = *p;
  const std::streamsize ancienne = sort.precision(8);
  sort << "\n# .......  loi de comportement maxwell 1D ........................................"
       << "\n# |  module d'Young  |  viscosite  |  type de derivee objective  |  puissance xn  |"
       << "\n# |        E         |     mu      |  type_derivee (facultatif)  |  (facultatif)  |"
       << "\n#................................................................................."
       << "\n    E= " << E << " mu= " << mu << " type_derivee " << type_derivee << " xn= " << xn
       << "\n                fin_coeff_MAXWELL1D         " << std::endl;
  // The answers o, O and 0 give the short form; another answer adds the notes on the derivative
  // types and the temperature curves.
  if (rep != "o" && rep != "O" && rep != "0")
  {
    sort << "\n# type_derivee: -1 derivee de Jauman (par defaut), 0 deux fois covariante, 1 deux fois contravariante"
         << "\n# chaque parametre peut dependre de la temperature: "
         << "\n#   E= E_thermo_dependant_ courbe1   mu= mu_thermo_dependant_ courbe2   xn= xn_thermo_dependant_ courbe3"
         << "\n# une nouvelle ligne doit suivre chaque parametre thermodependant "
         << "\n# la derniere ligne contient uniquement le mot cle fin_coeff_MAXWELL1D " << std::endl;
  }
  sort.precision(ancienne);
  Info_commande_don_LoisDeComp(entreePrinc);
}

int Loi_maxwell1D::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  const std::string nom = Nom_comp(Id_comport());
  // A curve is enough to define a parameter, even while the number still carries the unset mark.
  // Both parameters are tested before returning, so one call reports both when both are missing.
  if (E_temperature == nullptr && E == non_defini)
  {
    std::cout << " \n le module d'young n'est pas defini pour  la loi " << nom << "\n";
    ret = 0;
  }
  if (mu_temperature == nullptr && mu == non_defini)
  {
    std::cout << " \n la viscosite n'est pas defini pour  la loi " << nom << "\n";
    ret = 0;
  }
  return ret;
}

// ------------------------------------------------------------------ restart

void Loi_maxwell1D::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  // The parameters are written for cas 1 only; for another value just the data of the base class
  // goes out. Lecture_base_info_loi makes the same test, so both sides must be given the same cas.
  if (cas == 1)
  {
    const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
    // Each parameter is a flag followed by its content: "0 110000" for a constant, or "1
    // fonction_E_temperature" and then the curve. The label exists only in the second form, and
    // the reader depends on that.
    auto parametre = [&sort](const char* label, Courbe1D* c, double v) {
      if (c != nullptr)
      {
        sort << "1 " << label << " ";
        LesCourbes1D::Ecriture_pour_base_info(sort, 1, c);
      }
      else
        sort << "0 " << v << " ";
    };
    sort << " maxwell1D "
         << " type_derivee " << type_derivee << " ";
    sort << "\n  module_d_young ";
    parametre("fonction_E_temperature", E_temperature, E);
    sort << "\n  viscosite ";
    parametre("fonction_mu_temperature", mu_temperature, mu);
    sort << "\n  non_lineaire "
         << " simple " << (simple ? 1 : 0) << " ";
    parametre("fonction_xn_temperature", xn_temperature, xn);
    sort.precision(ancienne);
  }
  Ecriture_don_base_info(sort, cas);
}

void Loi_maxwell1D::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                          LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    ent >> mot;
    KV_VERIF(mot == "maxwell1D", "\n erreur en lecture de la loi : maxwell1D, on attendait le mot cle : maxwell1D "
                                     << "\n Loi_maxwell1D::Lecture_base_info_loi(...");
    ent >> mot >> type_derivee;
    // Reads the title word, such as module_d_young, then the flag. With flag 1 one more word, the
    // label, is skipped before the curve; otherwise the number follows and a curve held before is
    // dropped so that it cannot override the number.
    auto parametre = [&](double& v, Courbe1D*& c) {
      int indic = 0;
      ent >> mot >> indic;
      if (indic == 1)
      {
        ent >> mot;
        c = lesCourbes1D.Lecture_pour_base_info(ent, cas, c);
      }
      else
      {
        ent >> v;
        LibereMaxwell1D(c);
      }
    };
    parametre(E, E_temperature);
    parametre(mu, mu_temperature);
    int s = 1;
    // xn cannot go through parametre, because the simple flag stands between its title and its own
    // flag. For "non_lineaire simple 0 0 1.1" the two words are skipped, s = 0 makes simple false,
    // indic = 0 and xn = 1.1.
    ent >> mot >> mot >> s;
    simple = s != 0;
    int indic = 0;
    ent >> indic;
    if (indic == 1)
    {
      ent >> mot;
      xn_temperature = lesCourbes1D.Lecture_pour_base_info(ent, cas, xn_temperature);
    }
    else
    {
      ent >> xn;
      LibereMaxwell1D(xn_temperature);
    }
    KV_VERIF(!ent.fail(), "\n erreur en lecture des parametres de la loi maxwell1D "
                              << "\n Loi_maxwell1D::Lecture_base_info_loi(...");
    // The record does not carry this flag, so it is rebuilt from the curves just restored.
    // Module_young_equivalent relies on it to fetch the temperature before the curves are
    // evaluated.
    thermo_dependant = E_temperature != nullptr || mu_temperature != nullptr || xn_temperature != nullptr;
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ moduli

void Loi_maxwell1D::Mise_a_jour_parametres()
{
  // A law with constants only returns here and so never needs a temperature; with at least one
  // curve the pointer must be set.
  if (E_temperature == nullptr && mu_temperature == nullptr && xn_temperature == nullptr)
    return;
  KV_VERIF(temperature != nullptr, "\n erreur : la temperature du point n'est pas definie pour la loi MAXWELL1D "
                                       << "thermodependante \n Loi_maxwell1D::Mise_a_jour_parametres(...");
  // The curve value replaces the member, so E, mu and xn are those of the last point evaluated.
  // Each computation therefore refreshes them before using them.
  if (E_temperature != nullptr)
    E = E_temperature->Valeur(*temperature);
  if (mu_temperature != nullptr)
    mu = mu_temperature->Valeur(*temperature);
  if (xn_temperature != nullptr)
    xn = xn_temperature->Valeur(*temperature);
}

double Loi_maxwell1D::Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul*)
{
  if (thermo_dependant)
  {
    // The interpolated temperature goes into the member matching the requested time, not into a
    // local, because the temperature pointer still refers to it after the return.
    double& T = temps == TEMPS_0 ? temperature_0 : (temps == TEMPS_t ? temperature_t : temperature_tdt);
    T = def.DonneeInterpoleeScalaire(TEMP, temps);
    temperature = &T;
  }
  Mise_a_jour_parametres();
  const double dt = DeltatMaxwell1D();
  // Ratio of stress to strain increment over the step. With E = 100, mu = 10 and dt = 0.1 it is
  // 1000 / 20 = 50, against 100 when dt = 0.
  return mu * E / (E * dt + mu);
}

double Loi_maxwell1D::HsurH0(SaveResul*) const
{
  KV_ARRET("\n Loi_maxwell1D::HsurH0(.. , methode non implante pour l'instant ");
}

// ------------------------------------------------------------------ computations

double Loi_maxwell1D::Contrainte(double s, double D, double g, double G, double Et, double c) const
{
  // c = Et / mu = E dt / (E dt + mu), written without dividing by mu
  switch (type_derivee)
  {
    case 0: return s + G * (Et * D - c * g * s * g) * G;
    case 1: return s + Et * G * D * G - c * s;
    default: return s + G * (Et * D * G - c * g * s);
  }
}

void Loi_maxwell1D::Energies(double sig, double g, double dt, EnergieMeca& energ, const EnergieMeca& energ_t) const
{
  // The product with the metric gives the mixed component, so the energies do not depend on the
  // length of the base vector.
  const double s11 = g * sig;
  const double N = s11 * s11;
  // The elastic energy depends on the current stress alone, while the viscous part adds this step
  // to the total at t. With a mixed stress of 3, E = 100, mu = 10 and dt = 0.1, the elastic energy
  // is 9 / 200 = 0.045 and the added dissipation 9 * 0.1 / 10 = 0.09.
  energ.Inita(0.);
  energ.ChangeEnergieElastique(N / (2. * E));
  // no dashpot, no dissipation
  const double dv = std::fabs(mu) > ConstMath::trespetit ? N * dt / mu : 0.;
  energ.ChangeDissipationVisqueuse(energ_t.DissipationVisqueuse() + dv);
}

void Loi_maxwell1D::Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement&, TenseurBB&, TenseurHH&,
                                   BaseB&, BaseH&, TenseurBB&, TenseurBB&, TenseurBB& gijBB_tdt,
                                   TenseurHH& gijHH_tdt, Tableau<TenseurBB*>&, double&, double&,
                                   TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t, double&,
                                   double&, const Met_abstraite::Expli_t_tdt&)
{
  // Declared before the other work so that its destructor also covers an exception thrown further
  // down.
  LiberationMaxwell1D liberation;
  if (DepsBB.Dimension() != 1)
    KV_ARRET("\nErreur : la dimension devrait etre 1 !\n"
             << " Loi_maxwell1D::Calcul_SigmaHH\n");
  // Must precede Et and c, which use E and mu at the temperature of this point; Energies reads the
  // same members afterwards.
  Mise_a_jour_parametres();
  const double dt = DeltatMaxwell1D();
  // For mu = 0 and E dt > 0, c = 1 and Et = 0, so the new stress vanishes when G = 1/g: the bar
  // carries nothing without the dashpot.
  const double Et = E * dt * mu / (E * dt + mu), c = E * dt / (E * dt + mu);
  const double g = gijBB_tdt(1, 1), G = gijHH_tdt(1, 1);
  const double sig = Contrainte(sigHH_t(1, 1), DepsBB(1, 1), g, G, Et, c);
  sigHH_tdt.Coor(1, 1) = sig;
  Energies(sig, g, dt, energ, energ_t);
}

void Loi_maxwell1D::Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB&,
                                        TenseurBB&, TenseurHH&, BaseB&, Tableau<BaseB>&, BaseH&, Tableau<BaseH>&,
                                        TenseurBB&, Tableau<TenseurBB*>& d_epsBB, TenseurBB&, TenseurBB& gijBB_tdt,
                                        TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt,
                                        Tableau<TenseurHH*>& d_gijHH_tdt, double&, double&, Vecteur&,
                                        TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ,
                                        const EnergieMeca& energ_t, double&, double&, const Met_abstraite::Impli&)
{
  LiberationMaxwell1D liberation;
  if (DepsBB.Dimension() != 1)
    KV_ARRET("\nErreur : la dimension devrait etre 1 !\n"
             << " Loi_maxwell1D::Calcul_DsigmaHH_tdt\n");
  // The number of metric variations sets the loop length. The degrees of freedom must match it
  // exactly, while the other tables may be longer; their entries beyond nbddl are not touched.
  const int nbddl = d_gijBB_tdt.Taille();
  if (tab_ddl.NbDdl() != nbddl)
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
             << " Loi_maxwell1D::Calcul_SDsigmaHH_tdt\n");
  KV_VERIF(d_epsBB.Taille() >= nbddl && d_gijHH_tdt.Taille() >= nbddl && d_sigHH.Taille() >= nbddl,
           "\nErreur : les tableaux de variations sont plus courts que le nombre de ddl "
               << nbddl << "\n Loi_maxwell1D::Calcul_DsigmaHH_tdt\n");
  Mise_a_jour_parametres();
  const double dt = DeltatMaxwell1D();
  // r turns a strain variation into a strain rate variation, dD = deps / dt. For a step too small
  // to divide by, a large finite number stands in for 1 / dt; at dt = 0 with mu > 0 it is
  // multiplied by Et = 0, so the strain term drops out.
  double r = ConstMath::tresgrand;
  if (std::fabs(dt) >= ConstMath::trespetit)
    r = 1. / dt;
  else if (dt < 0.)
    std::cout << "\n le pas de temps est n\u00e9gatif !! ";
  const double Et = E * dt * mu / (E * dt + mu), c = E * dt / (E * dt + mu);
  const double g = gijBB_tdt(1, 1), G = gijHH_tdt(1, 1), s = sigHH_t(1, 1), D = DepsBB(1, 1);
  const double sig = Contrainte(s, D, g, G, Et, c);
  sigHH_tdt.Coor(1, 1) = sig;
  // Differentiates the form chosen in Contrainte for each degree of freedom, so the two switches
  // have to be changed together. s, E, mu and dt are held constant: no term accounts for a
  // temperature change. Et * r is the equivalent modulus, 5 * 10 = 50 for E = 100, mu = 10 and dt
  // = 0.1.
  for (int k = 1; k <= nbddl; ++k)
  {
    const double deps = (*d_epsBB(k))(1, 1), dg = (*d_gijBB_tdt(k))(1, 1), dG = (*d_gijHH_tdt(k))(1, 1);
    double dsig = 0.;
    switch (type_derivee)
    {
      case 0:
      {
        // Delta is the covariant increment that G raises on both sides. The product rule gives one
        // term for each G and one for Delta, whose own variation comes from D and from the two
        // factors g.
        const double Delta = Et * D - c * g * s * g;
        const double dDelta = Et * r * deps - c * (dg * s * g + g * s * dg);
        dsig = dG * Delta * G + G * dDelta * G + G * Delta * dG;
        break;
      }
      // The term -c s has no variation since s is fixed over the step. With G = 1, D = 0.2, Et =
      // 5, r = 10, deps = 0.01 and dG = -0.02, dsig = 5 * (-0.004 + 0.1 - 0.004) = 0.46.
      case 1: dsig = Et * (dG * D * G + G * r * deps * G + G * D * dG); break;
      default:
      {
        // In the mixed form one G is already inside Delta, so its variation appears in dDelta and
        // only the outer G is differentiated in dsig.
        const double Delta = Et * D * G - c * g * s;
        const double dDelta = Et * (r * deps * G + D * dG) - c * dg * s;
        dsig = dG * Delta + G * dDelta;
        break;
      }
    }
    d_sigHH(k)->Coor(1, 1) = dsig;
  }
  // Called once, after the loop, because the energies depend on the stress and not on its
  // variations.
  Energies(sig, g, dt, energ, energ_t);
}
