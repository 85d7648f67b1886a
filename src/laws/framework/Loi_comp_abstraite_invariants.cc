// Invariants and equivalent stresses of a point, temperature update and activation of a
// mechanical law.

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "containers/Tableau.h"
#include "points/LesPtIntegMecaInterne.h"
#include "points/PtIntegMecaInterne.h"
#include "enums/Enum_ddl.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre2/TenseurOutils.h"

namespace {

// Trace, II and determinant of a mixed tensor into inv (sized to d), as far as d allows.
void Invariants(const TenseurHB& a, int d, Vecteur& inv)
{
  if (inv.Taille() != d) inv.Change_taille(d);
  inv(1) = a.Trace();
  if (d > 1) inv(2) = a.II();
  if (d > 2) inv(3) = a.Det();
}

}  // namespace

void Loi_comp_abstraite::CalculInvariants_contraintes(PtIntegMecaInterne& ptIntegMeca, const TenseurBB& gijBB,
                                                      const TenseurHH&)
{
  PtIntegMecaInterne& pt = ptIntegMeca;
  const int d = std::abs(pt.EpsBB().Dimension());
  const TenseurHH& sigHH = pt.SigHH();
  const bool stockage_3D = d == 3 && sigHH.Dimension() == 3 && gijBB.Dimension() == 3;
  // no invariants asked: the mixed stress too is formed only when the equivalent stresses
  // are read
  if (stockage_3D && !pt.Statut_Invariants_contrainte())
  {
    pt.Sig_equi_depuis_sym3(sigHH.t, gijBB.t);
    return;
  }
  // mixed stress sigma^i_j (a recycled tensor: no allocation once warm)
  std::unique_ptr<TenseurHB> sigHB(NevezTenseurHB(d));
  if (stockage_3D)
  {
    // symmetric storage of both: the product of the tensor form on stored components
    double s[9], g[9];
    TenseurOutils::LireSym(3, sigHH.t, s);
    TenseurOutils::LireSym(3, gijBB.t, g);
    TenseurOutils::Produit(3, s, g, sigHB->t);
  }
  else
    sigHH.Multiplie(*sigHB, gijBB);
  double s33 = 0.;
  if (d == 2 && !Contrainte_hors_plan(saveResul_en_cours, s33)) s33 = 0.;
  pt.Sig_equi_depuis(*sigHB, s33);
  if (pt.Statut_Invariants_contrainte()) Invariants(*sigHB, d, pt.SigInvar());
}

void Loi_comp_abstraite::CalculInvariants_cinematique(PtIntegMecaInterne& ptIntegMeca, const TenseurBB&,
                                                      const TenseurHH& gijHH)
{
  PtIntegMecaInterne& pt = ptIntegMeca;
  const bool deformation = pt.Statut_Invariants_deformation();
  const bool vitesse = pt.Statut_Invariants_vitesseDeformation();
  if (!deformation && !vitesse) return;
  const int d = std::abs(pt.EpsBB().Dimension());
  std::unique_ptr<TenseurHB> mixte(NevezTenseurHB(d));
  if (deformation)
  {
    gijHH.Multiplie(*mixte, pt.EpsBB());
    Invariants(*mixte, d, pt.EpsInvar());
  }
  if (vitesse)
  {
    gijHH.Multiplie(*mixte, pt.DepsBB());
    Invariants(*mixte, d, pt.DepsInvar());
  }
}

void Loi_comp_abstraite::Mise_a_jour_temperature(Enum_dure temps, Deformation& def)
{
  if (!thermo_dependant) return;
  switch (temps)
  {
    case TEMPS_0:
      temperature_0 = def.DonneeInterpoleeScalaire(TEMP, TEMPS_0);
      temperature = &temperature_0;
      break;
    case TEMPS_t:
      temperature_t = def.DonneeInterpoleeScalaire(TEMP, TEMPS_t);
      temperature = &temperature_t;
      break;
    case TEMPS_tdt:
      temperature_tdt = def.DonneeInterpoleeScalaire(TEMP, TEMPS_tdt);
      temperature = &temperature_tdt;
      break;
    default:
      KV_ARRET("\n cas du temps non implante temps= " << Nom_dure(temps)
                                                      << "\n Loi_comp_abstraite::Mise_a_jour_temperature(Enum_dure temps...");
  }
  RepercuteChangeTemperature(temps);
}

void Loi_comp_abstraite::Activ_donnees(Tableau<Noeud*>& tabnoeud, bool dilat, LesPtIntegMecaInterne&)
{
  if (thermo_dependant || dilat)
  {
    for (int i = 1; i <= tabnoeud.Taille(); ++i)
      KV_VERIF(tabnoeud(i)->Existe_ici(TEMP), "\n erreur: la variable temperature n'existe pas "
                                                  << " il n'est pas possible d'utiliser une loi thermodependante "
                                                  << " il manque sans doute des donnees !!! "
                                                  << "\n Loi_comp_abstraite::Activ_donnees(...");
    for (int i = 1; i <= tabnoeud.Taille(); ++i) tabnoeud(i)->Met_en_service(TEMP);
  }
  if (fonction_nD_affichage == nullptr) return;
  const Tableau<EnumTypeQuelconque>& args = fonction_nD_affichage->Tab_enu_quelconque();
  if (args.Taille() == static_cast<int>(list_quelc_affichage.size())) return;
  list_quelc_affichage.clear();
  const int dim = ParaGlob::Dimension();
  for (int i = 1; i <= args.Taille(); ++i)
  {
    const EnumTypeQuelconque e = args(i);
    switch (e)
    {
      case CONTRAINTE_MISES:
      case CONTRAINTE_MISES_T:
      case CONTRAINTE_TRESCA:
      case CONTRAINTE_TRESCA_T:
        list_quelc_affichage.push_back(TypeQuelconque(e, SIG11, Grandeur_scalaire_double(0.)));
        break;
      case REPERE_LOCAL_ORTHO:
      case REPERE_LOCAL_H:
      case REPERE_LOCAL_B:
        list_quelc_affichage.push_back(TypeQuelconque(e, SIG11, Tab_Grandeur_Coordonnee(Coordonnee(dim), 3)));
        break;
      case NUM_ELEMENT:
      case NUM_MAIL_ELEM:
      case NUM_PTI:
        list_quelc_affichage.push_back(TypeQuelconque(e, NU_DDL, Grandeur_scalaire_entier(0.)));
        break;
      default:
        KV_ARRET("\n erreur dans la definition du stockage inter pour la fonction nD "
                 << " d'affichage : " << fonction_nD_affichage->NomFonction()
                 << " cas non traite: " << NomTypeQuelconque(e) << "!\n"
                 << "\n   Loi_comp_abstraite::Activ_donnees(....");
    }
  }
  Relie_quelc_affichage();
}
