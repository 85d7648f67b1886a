/*
 * Evaluates an energy that depends on the volume ratio V alone and hands its value, its
 * derivatives and a bulk modulus to the family base. Reading fills K and at most two curves, F_K_T
 * and F_K_V; a restart refills the same three fields from its record. Potentiel_volumique and the
 * two equivalent moduli then combine them, taking the temperature factor afresh from
 * Multiplicateur_T at each call. One of the two ways of filling has to come first, since K
 * otherwise keeps the ConstMath::trespetit marker that TestComplet rejects.
 */
#include "laws/hyperelastic_invariants/IsoHyperBulk3.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/GardePrecision.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "laws/framework/VerifCoefLoi.h"
#include "laws/hyperelastic_invariants/LectureVolumique.h"

// ------------------------------------------------------------------ construction

IsoHyperBulk3::IsoHyperBulk3() : HyperVolumique(ISOHYPERBULK3, CAT_MECANIQUE), K(ConstMath::trespetit) {}

// A field added to the class has to be added to this list as well, otherwise the copies made by
// Nouvelle_loi_identique start with its default instead of the value read.
IsoHyperBulk3::IsoHyperBulk3(const IsoHyperBulk3& a) : HyperVolumique(a), K(a.K), F_K_T(a.F_K_T), F_K_V(a.F_K_V) {}

// ------------------------------------------------------------------ reading, printing

void IsoHyperBulk3::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                LesFonctions_nD& lesFonctionsnD)
{
  // Looks at ligne_filtree as it stands when called, so after NouvelleDonnee below the same lambda
  // searches the new record.
  auto contient = [&](const char* mot) { return entreePrinc->ligne_filtree.find(mot) != std::string::npos; };
  *(entreePrinc->flot_donnee) >> K;
  if (entreePrinc->flot_donnee->fail())
  {
    std::cout << "\n erreur en lecture du coefficient K de la loi ISOHYPERBULK3 ";
    entreePrinc->MessageBuffer("**erreur en lecture**  K");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  VerifCoefLoi::Verifie(*entreePrinc, ISOHYPERBULK3, "K", K, VerifCoefLoi::STRICTEMENT_POSITIF);
  // The search covers the whole record but the next word must be the keyword itself, which imposes
  // the order. With "160000 K_V_dependant_ c2 K_thermo_dependant_ c1" the search succeeds, the
  // word read is K_V_dependant_, and the reading ends in the error below.
  if (contient("K_thermo_dependant_"))
  {
    std::string mot;
    *(entreePrinc->flot_donnee) >> mot;
    if (mot != "K_thermo_dependant_")
    {
      std::cout << "\n erreur en lecture de la thermodependance de K, on aurait du lire le mot cle K_thermo_dependant_"
                << " suivi du nom d'une courbe de charge ou de la courbe elle meme et on a lue: " << mot;
      entreePrinc->MessageBuffer("**erreur1 IsoHyperBulk3::LectureDonneesParticulieres (...**");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    F_K_T.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
    thermo_dependant = true;
    if (F_K_T.Interne())
    {
      // an inline curve ends its record; the next one is the law's only when it holds
      // K_V_dependant_ or an option, else it is left to the framework's tail (the next
      // material, may be)
      Verifie_reste_options(entreePrinc, {"K_thermo_dependant_", "K_V_dependant_"});
      // Has to come after the check on the remaining words: once the next record is loaded, what
      // was left on the old one can no longer be examined.
      entreePrinc->NouvelleDonnee();
      if (!Record_avec_options(entreePrinc->ligne_filtree, {"K_V_dependant_"}))
      {
        // This exit bypasses Lecture_fin_bloc, so the family settings are given their values for
        // "no option" here.
        avec_regularisation = false;
        sortie_post = 0;
        Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, false);
        return;
      }
    }
  }
  if (contient("K_V_dependant_"))
  {
    std::string mot;
    *(entreePrinc->flot_donnee) >> mot;
    if (mot != "K_V_dependant_")
    {
      std::cout << "\n erreur en lecture de la dependance de K a V, on aurait du lire le mot cle K_V_dependant_"
                << " suivi du nom d'une courbe de charge ou de la courbe elle meme et on a lue: " << mot;
      entreePrinc->MessageBuffer("**erreur2 IsoHyperBulk3::LectureDonneesParticulieres (...**");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    F_K_V.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
  }
  // Catches a keyword that comes once too often: in "160000 K_V_dependant_ c2 K_V_dependant_ c3"
  // the second one is still unread at this point and is reported.
  LectureVolumique::Verifie_mots_restants(entreePrinc, "IsoHyperBulk3", {"K_thermo_dependant_", "K_V_dependant_"});
  Lecture_fin_bloc(entreePrinc, lesCourbes1D, lesFonctionsnD, true);
}

void IsoHyperBulk3::Affiche() const
{
  std::cout << " \n loi de comportement 3D hyperelastique isotrope uniquement volumique : " << Nom_comp(Id_comport())
            << " parametres : \n";
  std::cout << " K= " << K << " ";
  if (F_K_T)
    std::cout << " multiplicateur fonction de la temperature "
              << " courbe F_K_T=f(T): " << F_K_T->NomCourbe() << " ";
  if (F_K_V)
    std::cout << " multiplicateur fonction de V "
              << " courbe F_K_V=g(V): " << F_K_V->NomCourbe() << " ";
  std::cout << std::endl;
  Affiche_don_classe_abstraite();
}

void IsoHyperBulk3::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(true, "o");
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  if (p != nullptr)
  {
    std::ostream& sort = *p;
    const char* const tirets = "\n#----------------";
    const char* const entete = "\n#     K         |";
    sort << "\n# .......  loi de comportement 3D hyperelastique isotrope ISOHYPERBULK3  ........" << tirets
         << entete << tirets << "\n     160000      " << std::endl;
    // "o", "O" and "0" all keep the short template. The longer examples are written as # lines, so
    // the row with 160000 above stays the one active data line.
    if (rep != "o" && rep != "O" && rep != "0")
    {
      sort << tirets << entete << tirets << "\n# dans ce cas le coefficient K(T) = K * f(T) "
           << "\n#     160000    K_thermo_dependant_  courbe1  " << tirets << entete << tirets
           << "\n#  g(V) quelconque, dans ce cas le coefficient K(V) = K * g(V) "
           << "\n#     160000    K_V_dependant_  courbe2  " << tirets << entete << tirets
           << "\n#  on peut combiner les deux dependances:  K(T,V) = K * f(T) * g(V) "
           << "\n#     160000    K_thermo_dependant_  courbe1  K_V_dependant_  courbe2  " << tirets << entete
           << tirets
           << "\n#  les courbes peuvent aussi etre definies sur place, chaque declaration finissant par un retour "
           << "\n#     160000    K_thermo_dependant_  CPL1D DdlP 0.  0.  1.  1.  FdlP "
           << "\n#               K_V_dependant_  CPL1D DdlP 0.  0.  1.  2.  FdlP  ";
      LectureVolumique::Info_options_famille(sort);
    }
  }
  Info_commande_LoisDeComp_hyper3D(entreePrinc);
  Info_commande_don_LoisDeComp(entreePrinc);
}

int IsoHyperBulk3::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  // Exact comparison of doubles is sound here because the marker is assigned by the constructor
  // and K is never the result of a calculation. A failure found by the base test is kept, as ret
  // is only ever lowered to 0.
  if (K == ConstMath::trespetit)
  {
    std::cout << " \n Le parametre K n'est pas defini pour  la loi " << Nom_comp(Id_comport()) << "\n";
    Affiche();
    ret = 0;
  }
  return ret;
}

double IsoHyperBulk3::HsurH0(SaveResul*) const { return ConstMath::tresgrand; }

// ------------------------------------------------------------------ restart

void IsoHyperBulk3::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    GardePrecision garde(sort, ParaGlob::NbdigdoCA());
    // Without curves and with K = 160000 the record begins "module_dilatation 160000 F_K_T 0 F_K_V
    // 0"; a 1 in place of a 0 is followed by the curve itself.
    sort << "  module_dilatation " << K << " ";
    sort << " F_K_T ";
    if (F_K_T)
    {
      sort << " 1 ";
      LesCourbes1D::Ecriture_pour_base_info(sort, cas, F_K_T.get());
    }
    else
      sort << " 0 ";
    sort << " F_K_V ";
    if (F_K_V)
    {
      sort << " 1 ";
      LesCourbes1D::Ecriture_pour_base_info(sort, cas, F_K_V.get());
    }
    else
      sort << " 0 ";
    Ecriture_para_specifiques(sort, cas);
    sort << " sortie_post= " << sortie_post << " ";
  }
  Ecriture_don_base_info(sort, cas);
}

void IsoHyperBulk3::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                          LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    bool avec = false;
    // The labels are read into mot and not compared, so fields are recognised by position alone. A
    // field added to Ecriture_base_info_loi must be read here at the same rank, or every later
    // value shifts.
    ent >> mot >> K;
    ent >> mot >> avec;
    if (avec)
    {
      // Relache is evaluated as an argument, hence before Change: the curve held so far goes to
      // the registry's reader first, and what that returns is then installed.
      F_K_T.Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, F_K_T.Relache()));
      thermo_dependant = true;
    }
    else
      F_K_T.Change(nullptr);
    ent >> mot >> avec;
    if (avec)
      F_K_V.Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, F_K_V.Relache()));
    else
      F_K_V.Change(nullptr);
    Lecture_para_specifiques(ent, cas);
    ent >> mot >> sortie_post;
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ equivalent moduli

double IsoHyperBulk3::Module_compressibilite_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  // Here g1 is g(1), not the derivative that bears this name in Potentiel_volumique. The
  // deformation is ignored: the result is the limit of Ks at V = 1, where ln V = 0 leaves K f g(1)
  // / 3. With K = 160000 and no curve it is about 53333.3; with f = 0.9 it is 48000.
  const double g1 = F_K_V ? F_K_V->Valeur(1.) : 1.;
  return K * Multiplicateur_T() * g1 / 3.;
}

double IsoHyperBulk3::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  const double g1 = F_K_V ? F_K_V->Valeur(1.) : 1.;
  return 3. * K * Multiplicateur_T() * g1;
}

// ------------------------------------------------------------------ potential

double IsoHyperBulk3::Multiplicateur_T() const
{
  if (!F_K_T)
    return 1.;
  return F_K_T->Valeur(temperature != nullptr ? *temperature : temperature_tdt);
}

IsoHyperBulk3::Volumique IsoHyperBulk3::Potentiel_volumique(double V, int ordre)
{
  // Written as a negated comparison so that NaN, which fails every ordering test, is refused too;
  // isfinite adds the infinite case. It has to precede the logarithm below.
  if (!(V > 0.) || !std::isfinite(V))
    Echec_numerique("le rapport de volume V= " + std::to_string(V) + " devrait etre strictement positif");
  Volumique r;
  const double Kf = K * Multiplicateur_T();
  const double L = std::log(V);
  // g, g', g'' at V (without F_K_V: 1, 0, 0)
  auto multiplicateur_V = [&](double x, double& g, double& g1, double& g2) {
    g = 1.;
    g1 = g2 = 0.;
    if (!F_K_V)
      return;
    // The order requested selects the curve method, so a curve's second derivative is asked for
    // only when EVV is needed. At ordre 0 the slopes stay 0, which is harmless because the
    // formulas using them are skipped.
    if (ordre == 0)
      g = F_K_V->Valeur(x);
    else if (ordre == 1)
    {
      const Courbe1D::ValDer d = F_K_V->Valeur_Et_derivee(x);
      g = d.valeur;
      g1 = d.derivee;
    }
    else
    {
      const Courbe1D::ValDer2 d = F_K_V->Valeur_Et_der12(x);
      g = d.valeur;
      g1 = d.derivee;
      g2 = d.der_sec;
    }
  };
  double g, g1, g2;
  multiplicateur_V(V, g, g1, g2);
  // For Kf = 6, no g and V = e, L is 1 and E is 1; the terms below then give EV = 2 / e, about
  // 0.736, Ks = 2 * 1.5 = 3 and EVV = 0.
  r.E = Kf * g * L * L / 6.;
  if (ordre >= 1)
  {
    r.EV = Kf * (g1 * L * L / 6. + g * L / (3. * V));
    // the bulk modulus handed to the element (its g' term without a factor V); near V = 1
    // and in compression, its value at 1 + 1e-7
    if (L > ConstMath::unpeupetit)
      r.Ks = Kf / 3. * (g1 * L / 2. + g * (1. + L / 2.));
    else
    {
      // Compression comes here as well, since L is negative: V = 0.5 gives L = -0.693. The curve g
      // is then evaluated at V1 and not at V, so Ks keeps one value for all V below 1 at a given
      // temperature. For Kf = 6 without g that value is practically 2.
      const double V1 = 1. + ConstMath::unpeupetit;
      const double L1 = std::log(V1);
      double h, h1, h2;
      multiplicateur_V(V1, h, h1, h2);
      r.Ks = Kf / 3. * (h1 * L1 / 2. + h * (1. + L1 / 2.));
    }
  }
  // Derivative of EV by the product rule; the two equal cross terms in g1 give the factor 2. At V
  // = 1 only Kf g / 3 remains. Without g the sign changes at V = e, beyond which the second
  // derivative is negative.
  if (ordre >= 2)
    r.EVV = Kf * (g2 * L * L / 6. + 2. * g1 * L / (3. * V) + g * (1. - L) / (3. * V * V));
  // A valid V does not guarantee finite results: for V = 1e-200 the product V * V underflows to 0
  // and EVV becomes infinite at ordre 2.
  for (double x : {r.E, r.EV, r.EVV, r.Ks})
    Verifie_fini(x, "le potentiel ou une de ses derivees");
  return r;
}
