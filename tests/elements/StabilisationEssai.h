#ifndef STABILISATIONESSAI_H
#define STABILISATIONESSAI_H

// The test kind of ElemMecaEssai.h with a transverse stabilisation record, and the global
// counters and node quantities the stabilisation reads.

#include "ElemMecaEssai.h"
#include "elements/ElemMeca_StabMembBiel.h"
#include "enums/Enum_GrandeurGlobale.h"
#include "frame/ParaGlob.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"

namespace stabtest {

// The test kind with a stabilisation record and access to the hooks; geometry given
// (QUADRANGLE for a surface), no law: the hooks are called directly.
class ElemStab : public elemtest::HexaEssai
{
 public:
  ElemStab(const Tableau<Noeud*>& tab, Enum_geom g, Loi_comp_abstraite* loi = nullptr) : HexaEssai(tab, loi)
  {
    id_geom = g;
  }
  void Pose(ElemMeca::StabMembBiel* s)
  {
    delete pt_StabMembBiel;
    pt_StabMembBiel = s;
  }
  ElemMeca::StabMembBiel* Record() { return pt_StabMembBiel; }
  void Volume(double v) { volume = v; }
  Vecteur& R() { return *residu; }
  Mat_pleine& K() { return *raideur; }
  void Decide() { Mise_a_jour_A_calculer_force_stab(); }
  void Implicite(int iteg, const Met_abstraite::Impli& ex, int nbint, double poids)
  {
    Cal_implicit_StabMembBiel(iteg, ex, nbint, poids, nullptr);
  }
  void Explicite(int iteg, const Met_abstraite::Expli_t_tdt& ex, int nbint, double poids)
  {
    Cal_explicit_StabMembBiel(iteg, ex, nbint, poids, nullptr);
  }
};

// The two global counters published, with their values.
inline void Compteurs(int iteration, int increment)
{
  ParaGlob& para = *ParaGlob::param;
  for (Enum_GrandeurGlobale g : {compteur_iteration_algo_global, compteur_increment_charge_algo_global})
  {
    if (para.GrandeurGlobal(g) == nullptr)
    {
      TypeQuelconque q(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_entier(0.));
      para.Ajout_grandeur_consultable(&q, g);
    }
    auto* v = dynamic_cast<Grandeur_scalaire_entier*>(para.Mise_a_jour_grandeur_consultable(g)->Grandeur_pointee());
    *v->ConteneurEntier() = (g == compteur_iteration_algo_global) ? iteration : increment;
  }
}

// A coordinate quantity of a node (added, or changed when present).
inline void Quantite(Noeud& n, EnumTypeQuelconque e, const Coordonnee& c)
{
  const TypeQuelconque_enum_etendu id(e);
  if (!n.Existe_ici(id)) n.AjoutUnTypeQuelconque(TypeQuelconque(id, X1, Grandeur_coordonnee(c)));
  dynamic_cast<Grandeur_coordonnee*>(n.ModifGrandeur_quelconque(id).Grandeur_pointee())->ConteneurCoordonnee() = c;
}

}  // namespace stabtest

#endif
