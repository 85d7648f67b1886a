/*
 * Takes the volumetric energy directly from a user curve F_w_V, scaled by an optional temperature
 * curve F_w_T, and derives from it what the family base needs. Reading or a restart binds the
 * curves; the name of the first is kept beside it so that a restart can find it again in the
 * registry. Potentiel_volumique and both equivalent moduli call Verifie_F_w_V before touching the
 * curve, because the code after that call dereferences it without a test. Near V = 1 and in
 * compression they share Module_pres_de_un for the bulk modulus.
 */
#include "laws/hyperelastic_invariants/IsoHyperBulk_gene.h"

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
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "laws/hyperelastic_invariants/LectureVolumique.h"

// ------------------------------------------------------------------ construction

IsoHyperBulk_gene::IsoHyperBulk_gene() : HyperVolumique(ISOHYPERBULK_GENE, CAT_MECANIQUE) {}

// The copy carries nom_F_w_V too, so a duplicated law can still bind its potential by name on a
// restart.
IsoHyperBulk_gene::IsoHyperBulk_gene(const IsoHyperBulk_gene& a)
    : HyperVolumique(a), F_w_V(a.F_w_V), F_w_T(a.F_w_T), nom_F_w_V(a.nom_F_w_V)
{
}

// ------------------------------------------------------------------ reading, printing

void IsoHyperBulk_gene::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                    LesFonctions_nD& lesFonctionsnD)
{
  // The keyword must stand alone between blanks, as >> splits on them: "omega_V=courbe2" would be
  // read as a single word and refused.
  std::string mot;
  *(entreePrinc->flot_donnee) >> mot;
  if (mot != "omega_V=")
  {
    std::cout << "\n erreur en lecture du mot cle omega_V= , on a lu: " << mot << " !! ";
    entreePrinc->MessageBuffer("**erreur1 IsoHyperBulk_gene::LectureDonneesParticulieres (...**");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  F_w_V.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
  // Kept separately from the curve because Lecture_base_info_loi may drop the curve and then has
  // only this name to look it up.
  nom_F_w_V = F_w_V->NomCourbe();
  if (F_w_V.Interne())
  {
    // an inline curve ends its record; the next one is the law's only when it holds
    // omega_thermo_dependant_ or an option, else it is left to the framework's tail
    Verifie_fin_apres_courbe(entreePrinc, Id_comport(), "omega_V=", {"omega_V=", "omega_thermo_dependant_"});
    // Loading the next record comes after the check above, which can examine only the current one.
    // The search for omega_thermo_dependant_ further down then applies to the new record.
    entreePrinc->NouvelleDonnee();
    if (!Record_avec_options(entreePrinc->ligne_filtree, {"omega_thermo_dependant_"}))
    {
      // Lecture_fin_bloc is not reached on this path, so the two family settings are fixed here
      // for a law without options.
      avec_regularisation = false;
      sortie_post = 0;
      Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, false);
      return;
    }
  }
  // The keyword may be anywhere on the record for this test, yet it must be the next word read. An
  // option placed in front of it therefore ends in the error below.
  if (entreePrinc->ligne_filtree.find("omega_thermo_dependant_") != std::string::npos)
  {
    *(entreePrinc->flot_donnee) >> mot;
    if (mot != "omega_thermo_dependant_")
    {
      std::cout << "\n erreur en lecture de la thermodependance de omega, on aurait du lire le mot cle "
                   "omega_thermo_dependant_"
                << " suivi du nom d'une courbe de charge ou de la courbe elle meme et on a lue: " << mot;
      entreePrinc->MessageBuffer("**erreur1 IsoHyperBulk_gene::LectureDonneesParticulieres (...**");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    F_w_T.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
    thermo_dependant = true;
    if (F_w_T.Interne())
    {
      // the options, if any, on the next record only
      LectureVolumique::Verifie_mots_restants(entreePrinc, "IsoHyperBulk_gene",
                                              {"omega_V=", "omega_thermo_dependant_"});
      Lecture_fin_bloc(entreePrinc, lesCourbes1D, lesFonctionsnD, false);
      return;
    }
  }
  LectureVolumique::Verifie_mots_restants(entreePrinc, "IsoHyperBulk_gene", {"omega_V=", "omega_thermo_dependant_"});
  Lecture_fin_bloc(entreePrinc, lesCourbes1D, lesFonctionsnD, true);
}

void IsoHyperBulk_gene::Affiche() const
{
  std::cout << " \n loi de comportement 3D hyperelastique isotrope generale uniquement volumique : "
            << Nom_comp(Id_comport()) << " parametres : \n";
  std::cout << " multiplicateur fonction de V "
            << " courbe F_w_V= g(V): ";
  if (F_w_V)
    std::cout << F_w_V->NomCourbe() << " ";
  else
    std::cout << " la fonction dependance a V n'est pas encore definie ";
  if (F_w_T)
    std::cout << " multiplicateur fonction de la temperature "
              << " courbe F_w_T=f(T): " << F_w_T->NomCourbe() << " ";
  std::cout << std::endl;
  Affiche_don_classe_abstraite();
}

void IsoHyperBulk_gene::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(true, "o");
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  if (p != nullptr)
  {
    std::ostream& sort = *p;
    const char* const tirets = "\n#------------------------------";
    const char* const entete = "\n#     omega   |  fonction     |";
    sort << "\n# .......  loi de comportement 3D hyperelastique isotrope ISOHYPERBULK_GENE  ........" << tirets
         << entete << tirets << "\n     omega_V=     courbe2      "
         << "\n#  La fonction omega_V(V) est quelconque, ici il s'agit de la courbe de nom courbe2, qui doit avoir"
         << "\n#  ete definie au prealable (courbe 1D)  " << std::endl;
    // The extra examples are # lines, so whatever the answer, the only active row of the template
    // is the one with omega_V= courbe2.
    if (rep != "o" && rep != "O" && rep != "0")
    {
      sort << tirets << entete << tirets
           << "\n# dans ce cas la dependance du potentiel a la temperature est omega(T,V) = f(T) * omega_V  "
           << "\n#     omega_V=     courbe2    omega_thermo_dependant_  courbe1  " << tirets << entete << tirets
           << "\n#  les courbes peuvent aussi etre definies sur place, chaque declaration finissant par un retour "
           << "\n#     omega_V=    CPL1D DdlP 0.  0.  1.  1.  FdlP "
           << "\n#            omega_thermo_dependant_  CPL1D DdlP 0.  0.  1.  2.  FdlP  ";
      LectureVolumique::Info_options_famille(sort);
    }
  }
  Info_commande_LoisDeComp_hyper3D(entreePrinc);
  Info_commande_don_LoisDeComp(entreePrinc);
}

int IsoHyperBulk_gene::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  // The potential has no default, unlike F_w_T whose absence means a factor of 1, so its absence
  // alone makes the law incomplete.
  if (!F_w_V)
  {
    std::cout << " \n La fonction omega(V) n'est pas defini pour la loi " << Nom_comp(Id_comport()) << "\n";
    Affiche();
    ret = 0;
  }
  return ret;
}

double IsoHyperBulk_gene::HsurH0(SaveResul*) const { return ConstMath::tresgrand; }

// ------------------------------------------------------------------ restart

void IsoHyperBulk_gene::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    GardePrecision garde(sort, ParaGlob::NbdigdoCA());
    // Each curve is a label, then 0, or 1 and the curve. The field nom_F_w_V is not written on its
    // own; the reader takes it from the restored curve.
    sort << " F_w_V ";
    if (F_w_V)
    {
      sort << " 1 ";
      LesCourbes1D::Ecriture_pour_base_info(sort, cas, F_w_V.get());
    }
    else
      sort << " 0 ";
    sort << " F_w_T ";
    if (F_w_T)
    {
      sort << " 1 ";
      LesCourbes1D::Ecriture_pour_base_info(sort, cas, F_w_T.get());
    }
    else
      sort << " 0 ";
    Ecriture_para_specifiques(sort, cas);
    sort << " sortie_post= " << sortie_post << " ";
  }
  Ecriture_don_base_info(sort, cas);
}

void IsoHyperBulk_gene::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                              LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    bool avec = false;
    // The label goes to mot and is not checked: the order of the fields must stay that of
    // Ecriture_base_info_loi.
    ent >> mot >> avec;
    if (avec)
    {
      F_w_V.Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, F_w_V.Relache()));
      nom_F_w_V = F_w_V->NomCourbe();
    }
    else
    {
      // An inline curve bears the name "_" and cannot be found in the registry by it, hence the
      // exclusion. When nothing is bound the reading still goes on: TestComplet then returns 0,
      // and the first evaluation stops in Verifie_F_w_V.
      F_w_V.Change(nullptr);
      // the potential is required: bound again to the registry curve of its name
      if (!nom_F_w_V.empty() && nom_F_w_V != "_" && lesCourbes1D.Existe(nom_F_w_V))
        F_w_V.Change(lesCourbes1D.Trouve(nom_F_w_V));
    }
    ent >> mot >> avec;
    if (avec)
    {
      F_w_T.Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, F_w_T.Relache()));
      thermo_dependant = true;
    }
    else
      F_w_T.Change(nullptr);
    Lecture_para_specifiques(ent, cas);
    ent >> mot >> sortie_post;
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ equivalent moduli

double IsoHyperBulk_gene::Module_compressibilite_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  // Must come first, since Module_pres_de_un uses F_w_V without testing it. Ordre 1 is enough
  // because the modulus needs only the value and the slope.
  Verifie_F_w_V();
  return Module_pres_de_un(Multiplicateur_T(), 1);
}

double IsoHyperBulk_gene::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  Verifie_F_w_V();
  // Three times the bulk modulus is the Young's modulus of an isotropic elastic material with a
  // Poisson's ratio of 0.
  return 3. * Module_pres_de_un(Multiplicateur_T(), 1);
}

// ------------------------------------------------------------------ potential

void IsoHyperBulk_gene::Verifie_F_w_V() const
{
  if (F_w_V)
    return;
  // The name shown is the one remembered from the last reading, or "inconnue" when none was ever
  // stored.
  std::cout << "\n *** erreur loi " << Nom_comp(Id_comport())
            << " : la fonction omega(V) n'est pas definie (courbe " << (nom_F_w_V.empty() ? "inconnue" : nom_F_w_V)
            << " absente) ";
  Signature_pti_encours(std::cout);
  std::cout << "\n IsoHyperBulk_gene::Potentiel_volumique(... " << std::endl;
  Sortie(1);
}

double IsoHyperBulk_gene::Multiplicateur_T() const
{
  if (!F_w_T)
    return 1.;
  return F_w_T->Valeur(temperature != nullptr ? *temperature : temperature_tdt);
}

double IsoHyperBulk_gene::Module_pres_de_un(double f, int ordre)
{
  // At V = 1 exactly the logarithm is 0 and the ratio undefined, hence the small offset. The
  // result is moderate only if omega + omega' vanishes at 1: omega = (ln V)^2 gives about 2 f,
  // whereas omega = V - 1 gives about 1e7 f.
  const double V1 = 1. + ConstMath::unpeupetit;
  double w, w1;
  // Here ordre only selects the curve method, the same one the caller uses at V; the second
  // derivative obtained at ordre 2 is not used.
  if (ordre >= 2)
  {
    const Courbe1D::ValDer2 d = F_w_V->Valeur_Et_der12(V1);
    w = d.valeur;
    w1 = d.derivee;
  }
  else
  {
    const Courbe1D::ValDer d = F_w_V->Valeur_Et_derivee(V1);
    w = d.valeur;
    w1 = d.derivee;
  }
  return f * (V1 * w1 + w) / std::log(V1);
}

IsoHyperBulk_gene::Volumique IsoHyperBulk_gene::Potentiel_volumique(double V, int ordre)
{
  Verifie_F_w_V();
  // The negated test also refuses NaN, for which V > 0 is false, and isfinite refuses infinity,
  // before V reaches the curve or the logarithm.
  if (!(V > 0.) || !std::isfinite(V))
    Echec_numerique("le rapport de volume V= " + std::to_string(V) + " devrait etre strictement positif");
  Volumique r;
  const double f = Multiplicateur_T();
  if (ordre == 0)
    r.E = f * F_w_V->Valeur(V);
  else
  {
    // With w2 starting at 0, EVV comes out as 0 at ordre 1, where the curve is not asked for its
    // second derivative.
    double w, w1, w2 = 0.;
    if (ordre == 1)
    {
      const Courbe1D::ValDer d = F_w_V->Valeur_Et_derivee(V);
      w = d.valeur;
      w1 = d.derivee;
    }
    else
    {
      const Courbe1D::ValDer2 d = F_w_V->Valeur_Et_der12(V);
      w = d.valeur;
      w1 = d.derivee;
      w2 = d.der_sec;
    }
    // The factor f does not depend on V, so it multiplies the value and both derivatives
    // unchanged.
    r.E = f * w;
    r.EV = f * w1;
    r.EVV = f * w2;
    // secant ratio of d(V w)/dV to ln V; near V = 1 and in compression, its value at 1 + 1e-7
    const double L = std::log(V);
    // For omega = (ln V)^2, f = 1 and V = e: w = 1, V w1 = 2 and L = 1, so Ks = 3. For V = 0.9, L
    // is negative and the value near 1, about 2, is used instead; dividing by L there would give 2
    // + L, about 1.89.
    r.Ks = (L > ConstMath::unpeupetit) ? f * (V * w1 + w) / L : Module_pres_de_un(f, ordre);
  }
  // The curve is arbitrary user data, so its value or slopes may be non-finite even for a valid V.
  for (double x : {r.E, r.EV, r.EVV, r.Ks})
    Verifie_fini(x, "le potentiel ou une de ses derivees");
  return r;
}
