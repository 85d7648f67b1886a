// The record of one point of an invariant hyperelastic law: stored invariants and
// potential, their commit and roll-back, restart record and map of outputs.

#include "laws/hyperelastic_invariants/SaveResulHyperD.h"

#include <iostream>
#include <string>

#include "frame/GardePrecision.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "quantities/Grandeur_scalaire.h"

// The int is not used; it only selects the constructor that creates the records for both times.
SaveResulHyperD::SaveResulHyperD(int)
{
  Cree_post();
}

Loi_comp_abstraite::SaveResul& SaveResulHyperD::operator=(const SaveResul& a)
{
  // Casting to a reference throws std::bad_cast if the other record belongs to a different kind of
  // law.
  const SaveResulHyperD& s = dynamic_cast<const SaveResulHyperD&>(a);
  if (this == &s)
    return *this;
  post_tdt = s.post_tdt;
  post_t = s.post_t;
  map_type_quelconque = s.map_type_quelconque;
  return *this;
}

void SaveResulHyperD::Cree_post()
{
  post_tdt.Cree();
  post_t.Cree();
}

void SaveResulHyperD::Supprime_post()
{
  post_tdt.Reset();
  post_t.Reset();
}

void SaveResulHyperD::TdtversT()
{
  // Without stored values there is nothing to commit. The map is refreshed after the copy and
  // reads post_tdt, so it shows the values just committed.
  if (Avec_post())
    *post_t = *post_tdt;
  Mise_a_jour_map_type_quelconque();
}

void SaveResulHyperD::TversTdt()
{
  // The roll-back must precede the map refresh, which would otherwise publish the values being
  // abandoned.
  if (Avec_post())
    *post_tdt = *post_t;
  Mise_a_jour_map_type_quelconque();
}

void SaveResulHyperD::Ecriture_base_info(std::ostream& sort, int)
{
  GardePrecision precision(sort, ParaGlob::NbdigdoCA());
  sort << "\n dat_sp_hyperelas: ";
  if (Avec_post())
    sort << " 1 " << *post_tdt;
  else
    sort << " 0  ";
}

void SaveResulHyperD::Lecture_base_info(std::istream& ent, int)
{
  std::string mot;
  int avec = 0;
  ent >> mot >> avec;
  if (mot != "dat_sp_hyperelas:")
  {
    std::cout << "\n erreur dans la lecture des donnees specifiques hyperelastiques, on ne trouve pas le mot cle: "
                 "dat_sp_hyperelas: "
              << "\n  HyperD::SaveResulHyperD::Lecture_base_info (... ";
    Sortie(1);
  }
  // The record decides whether values are stored, whatever the object held before: 1 creates both
  // times, another number removes them.
  if (avec == 1)
  {
    Cree_post();
    ent >> *post_tdt;
    *post_t = *post_tdt;
  }
  else
    Supprime_post();
  Mise_a_jour_map_type_quelconque();
}

void SaveResulHyperD::Affiche() const
{
  std::cout << "\n data specifiques hyperelastiques : ";
  if (Avec_post())
    std::cout << *post_tdt;
  else
    std::cout << " aucun data sauvegarde ";
}

double SaveResulHyperD::Valeur_sortie(EnumTypeQuelconque e) const
{
  // A known quantity without stored values yields 0, whereas a quantity outside the four cases is
  // an input error that stops the run.
  double v = 0.;
  const bool avec = Avec_post();
  switch (e)
  {
    case Q_EPS: v = avec ? post_tdt->Qeps : 0.; break;
    case COS3PHI_EPS: v = avec ? post_tdt->cos3phi : 0.; break;
    case V_vol: v = avec ? post_tdt->V : 0.; break;
    case POTENTIEL: v = avec ? post_tdt->potent : 0.; break;
    default:
      std::cout << "\n *** erreur on demande l'acces  a : " << NomTypeQuelconque(e)
                << " or celui-ci n'est pas dispo pour la loi ";
      Affiche();
      std::cout << " revoir la mise en donnees ! " << std::endl;
      Sortie(1);
  }
  return v;
}

void SaveResulHyperD::Mise_a_jour_map_type_quelconque()
{
  // Returning here leaves the map entries at their previous values rather than setting them to 0.
  if (!Avec_post())
    return;
  for (auto& entree : map_type_quelconque)
  {
    // Every key in the map has to be one of the four known to Valeur_sortie, even if its container
    // is not a scalar double and is skipped below.
    const double v = Valeur_sortie(entree.first);
    auto* g = dynamic_cast<Grandeur_scalaire_double*>(entree.second.Grandeur_pointee());
    if (g != nullptr)
      *g->ConteneurDouble() = v;
  }
}

std::ostream& operator<<(std::ostream& sort, const SaveResulHyperD::Invariantpost3D& p)
{
  // The blank after each "=" is needed: the reader takes "V=" as one word and then the number, and
  // "V=1.02" would be swallowed whole as the label.
  sort << "  V= " << p.V << " Qeps= " << p.Qeps << " cos3phi= " << p.cos3phi << " potent= " << p.potent << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, SaveResulHyperD::Invariantpost3D& p)
{
  std::string mot;
  // Labels are skipped unchecked, so the order V, Qeps, cos3phi, potent must match the writer's.
  ent >> mot >> p.V >> mot >> p.Qeps >> mot >> p.cos3phi >> mot >> p.potent;
  return ent;
}
