// Degrees of freedom over all meshes: activation at nodes and through elements, counts,
// zeroing.

#include "mesh/LesMaillages.h"

#include "elements/ElemMeca.h"
#include "elements/Element.h"
#include "enums/EnumTypeGrandeur.h"
#include "frame/ParaGlob.h"
#include "mesh/LesMaillages_boucles.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"

using lesmaillages::PourChaqueElement;
using lesmaillages::PourChaqueNoeud;

namespace {

// Applies f to every element of a solid-deformable problem, as a mechanical element.
template <class F>
void PourChaqueElemMeca(const Tableau<Maillage*>& tab, int nb, F f)
{
  // The problem type is tested before the cast, because dynamic_cast on a reference throws when
  // the element is not an ElemMeca. Elements of other problems are skipped without a message.
  PourChaqueElement(tab, nb, [&](Element& e) {
    if (e.Id_TypeProblem() == MECA_SOLIDE_DEFORMABLE)
      f(dynamic_cast<ElemMeca&>(e));
  });
}

}  // namespace

void LesMaillages::Inactive_ddl_et_donnees()
{
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [](Noeud& n) { n.Met_hors_service(); });
}

void LesMaillages::Inactive_ddl()
{
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [](Noeud& n) { n.Met_hors_service_ddl(); });
}

// Acts on e alone, not on its family. Nodes that do not have e are left out, so a mesh may mix
// nodes with and without it.
void LesMaillages::Active_un_ddl_particulier(Enum_ddl e)
{
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [e](Noeud& n) {
    if (n.Existe_ici(e))
      n.Met_en_service(e);
  });
}

void LesMaillages::Inactive_un_ddl_particulier(Enum_ddl e)
{
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [e](Noeud& n) {
    if (n.Existe_ici(e))
      n.Met_hors_service(e);
  });
}

// Switches a whole family in or out of service, whichever member is given. Both the activating and
// the inactivating methods come through here, so the two directions treat the same unknowns.
void LesMaillages::Service_type_ddl(Enum_ddl e, bool en_service)
{
  // Any member leads back to the first one, so X2 acts exactly as X1 does.
  const Enum_ddl f = PremierDdlFamille(e);
  // One member per space direction: the vector families. FoncDim alone also holds for
  // the tensor families, whose members are not laid out by direction.
  if (FoncDim(f) && TypeGrandeur(f) == COORDONNEE)
  {
    // An axisymmetric problem has one direction fewer: in dimension 3 the family of X1 is then X1,
    // X2 instead of X1, X2, X3.
    const int taille = ParaGlob::Dimension() - (ParaGlob::AxiSymetrie() ? 1 : 0);
    Tableau<Enum_ddl> famille(taille);
    // This relies on the members of a vector family following one another in Enum_ddl: from V1, k
    // = 3 gives V3.
    for (int k = 1; k <= taille; ++k)
      famille(k) = static_cast<Enum_ddl>(f + k - 1);
    const bool positions = (f == X1);
    PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](Noeud& n) {
      // Only the first member is looked for; a node that has it is taken to have the whole family.
      if (!n.Existe_ici(f))
        return;
      if (en_service)
        n.Met_en_service(famille);
      else
        n.Met_hors_service(famille);
      // The thickness goes with the positions where it is an unknown, unless the
      // calculation sets it apart.
      if (positions && !epaisseurs_condensees && n.Existe_ici(EPAIS) && n.UneVariable(EPAIS))
      {
        if (en_service)
          n.Met_en_service(EPAIS);
        else
          n.Met_hors_service(EPAIS);
      }
    });
  }
  else
  {
    // A family whose size does not follow the dimension acts on its first member only.
    PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](Noeud& n) {
      if (!n.Existe_ici(f))
        return;
      if (en_service)
        n.Met_en_service(f);
      else
        n.Met_hors_service(f);
    });
  }
}

void LesMaillages::Active_un_type_ddl_particulier(Enum_ddl e) { Service_type_ddl(e, true); }

void LesMaillages::Inactive_un_type_ddl_particulier(Enum_ddl e) { Service_type_ddl(e, false); }

// Entries are handled in order, each with its own pass over the nodes. Two members of one family
// only repeat the same switch, so duplicates do no harm.
void LesMaillages::Active_un_type_ddl_particulier(const Tableau<Enum_ddl>& t)
{
  for (int k = 1; k <= t.Taille(); ++k)
    Service_type_ddl(t(k), true);
}

void LesMaillages::Inactive_un_type_ddl_particulier(const Tableau<Enum_ddl>& t)
{
  for (int k = 1; k <= t.Taille(); ++k)
    Service_type_ddl(t(k), false);
}

void LesMaillages::Active_un_type_ddl_particulier(const std::list<Enum_ddl>& l)
{
  for (Enum_ddl e : l)
    Service_type_ddl(e, true);
}

void LesMaillages::Inactive_un_type_ddl_particulier(const std::list<Enum_ddl>& l)
{
  for (Enum_ddl e : l)
    Service_type_ddl(e, false);
}

// The request goes through the elements and not the nodes, since which unknowns are primary is
// left to each element.
void LesMaillages::Inactive_ddl_primaire()
{
  PourChaqueElement(tabMaillage, nbMaillageTotal, [](Element& e) { e.Inactive_ddl_primaire(); });
}

void LesMaillages::Active_ddl_primaire()
{
  PourChaqueElement(tabMaillage, nbMaillageTotal, [](Element& e) { e.Active_ddl_primaire(); });
}

// Like the other Sigma and Erreur methods, this reaches only solid-deformable elements; with none
// in the meshes it does nothing.
void LesMaillages::Plus_ddl_Sigma()
{
  PourChaqueElemMeca(tabMaillage, nbMaillageTotal, [](ElemMeca& e) { e.Plus_ddl_Sigma(); });
}

void LesMaillages::Inactive_ddl_Sigma()
{
  PourChaqueElemMeca(tabMaillage, nbMaillageTotal, [](ElemMeca& e) { e.Inactive_ddl_Sigma(); });
}

void LesMaillages::Active_ddl_Sigma()
{
  PourChaqueElemMeca(tabMaillage, nbMaillageTotal, [](ElemMeca& e) { e.Active_ddl_Sigma(); });
}

void LesMaillages::Active_premier_ddl_Sigma()
{
  PourChaqueElemMeca(tabMaillage, nbMaillageTotal, [](ElemMeca& e) { e.Active_premier_ddl_Sigma(); });
}

void LesMaillages::Plus_ddl_Erreur()
{
  PourChaqueElemMeca(tabMaillage, nbMaillageTotal, [](ElemMeca& e) { e.Plus_ddl_Erreur(); });
}

void LesMaillages::Inactive_ddl_Erreur()
{
  PourChaqueElemMeca(tabMaillage, nbMaillageTotal, [](ElemMeca& e) { e.Inactive_ddl_Erreur(); });
}

void LesMaillages::Active_ddl_Erreur()
{
  PourChaqueElemMeca(tabMaillage, nbMaillageTotal, [](ElemMeca& e) { e.Active_ddl_Erreur(); });
}

int LesMaillages::NbTotalDdlActifs() const
{
  int total = 0;
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](const Noeud& n) { total += n.Nombre_var_ddl_actives(); });
  return total;
}

int LesMaillages::NbTotalDdlActifs(Enum_ddl e) const
{
  int total = 0;
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](const Noeud& n) { total += n.Nombre_var_ddl_actives(e); });
  return total;
}

int LesMaillages::NbTotalPtInteg(Enum_ddl e) const
{
  int total = 0;
  PourChaqueElement(tabMaillage, nbMaillageTotal, [&](const Element& el) { total += el.NbPtInteg(e); });
  return total;
}

// The product is taken element by element because both factors can differ between elements: 8
// points with 6 components add 48 to the total, 1 point with 6 adds 6.
int LesMaillages::NbTotalGrandeursGeneratrices(Enum_ddl e) const
{
  int total = 0;
  PourChaqueElement(tabMaillage, nbMaillageTotal,
                    [&](const Element& el) { total += el.NbPtInteg(e) * el.NbGrandeurGene(e); });
  return total;
}

void LesMaillages::ZeroDdl(bool travail_tdt, bool coord)
{
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](Noeud& n) {
    // The switch comes before the zeroing, so the node is already in that state when its variables
    // are reset.
    if (travail_tdt)
      n.Travail_tdt();
    n.ZeroVariablesDdl(coord);
  });
}

void LesMaillages::Force_Ddl_etendu_aux_noeuds_a_zero(const Tableau<Ddl_enum_etendu>& t)
{
  for (int k = 1; k <= t.Taille(); ++k)
  {
    const Ddl_enum_etendu& e = t(k);
    PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](Noeud& n) {
      // The presence test must come first, since the value is then written directly through what
      // ModifDdl_etendu returns. Nodes without the quantity keep their data as it is.
      if (n.Existe_ici_ddlEtendu(e))
        n.ModifDdl_etendu(e).Valeur() = 0.;
    });
  }
}

void LesMaillages::Force_Ddl_aux_noeuds_a_une_valeur(Enum_ddl e, const double& val, Enum_dure temps, bool famille)
{
  for (int i = 1; i <= nbMaillageTotal; ++i)
    tabMaillage(i)->Force_Ddl_aux_noeuds_a_une_valeur(e, val, temps, famille);
}

void LesMaillages::Init_Xi_t_et_tdt_de_0()
{
  for (int i = 1; i <= nbMaillageTotal; ++i)
    tabMaillage(i)->Init_Xi_t_et_tdt_de_0();
}
