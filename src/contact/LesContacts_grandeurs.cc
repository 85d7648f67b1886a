// Contact quantities at nodes for the output formats.

#include <algorithm>

#include "contact/LesContacts.h"
#include "control/ParaAlgoControle.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "frame/ParaGlob.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace
{
// The quantities offered, in order; true for a vector.
struct GrandeurContact
{
  EnumTypeQuelconque e;
  bool vecteur;
};
// Serves both as the list of what is offered and as the filter of Grandeur_du_contact. The flag
// selects the container built for the quantity, and Ajoute_scalaire or Ajoute_vecteur later casts
// to it without a check, so the flag and the case in Mise_a_jour_Pour_Grandeur_particuliere must
// agree.
const GrandeurContact grandeurs_contact[] = {
  {NOEUD_PROJECTILE_EN_CONTACT, false}, {NOEUD_FACETTE_EN_CONTACT, false}, {GLISSEMENT_CONTACT, true},
  {NORMALE_CONTACT, true},              {PENETRATION_CONTACT, true},       {FORCE_CONTACT, true},
  {CONTACT_NB_PENET, false},            {CONTACT_NB_DECOL, false},         {CONTACT_CAS_SOLIDE, false},
  {CONTACT_ENERG_PENAL, false},         {CONTACT_ENERG_GLISSE_ELAS, false}, {CONTACT_ENERG_GLISSE_PLAS, false},
  {CONTACT_ENERG_GLISSE_VISQ, false},   {CONTACT_PENALISATION_N, false},   {CONTACT_PENALISATION_T, false},
  {CONTACT_COLLANT, false},             {NUM_ZONE_CONTACT, false}};

bool Grandeur_du_contact(EnumTypeQuelconque e)
{
  return std::any_of(std::begin(grandeurs_contact), std::end(grandeurs_contact),
                     [e](const GrandeurContact& g) { return g.e == e; });
}

// Adds instead of assigning, so that a node shared by several contact elements gets their sum. The
// cast is unchecked: the quantity held under id must be a double scalar.
void Ajoute_scalaire(Noeud* n, const TypeQuelconque_enum_etendu& id, double x)
{
  *static_cast<Grandeur_scalaire_double*>(n->ModifGrandeur_quelconque(id).Grandeur_pointee())->ConteneurDouble() += x;
}

void Ajoute_vecteur(Noeud* n, const TypeQuelconque_enum_etendu& id, const Coordonnee& x)
{
  // A reference into the node's own container, so that the resizing and the sum below act on the
  // stored value.
  Coordonnee& c =
    static_cast<Grandeur_coordonnee*>(n->ModifGrandeur_quelconque(id).Grandeur_pointee())->ConteneurCoordonnee();
  // A vector without components, such as one not computed yet, contributes nothing.
  if (x.Dimension() == 0)
    return;
  // Both vectors need the same dimension for the sum.
  if (c.Dimension() != x.Dimension())
    c.Change_dim(x.Dimension());
  c += x;
}
}  // namespace

List_io<TypeQuelconque> LesContacts::ListeGrandeurs_particulieres(bool) const
{
  List_io<TypeQuelconque> l;
  const ParaAlgoControle* pa = ParaGlob::param != nullptr ? ParaGlob::param->ParaAlgoControleActifs() : nullptr;
  // With contact type 0 nothing is offered, so the outputs show no contact quantities.
  if (pa == nullptr || pa->ContactType() == 0)
    return l;
  // These two serve as models for the entries of the list: a zero scalar, and a vector of the
  // space dimension.
  const Grandeur_scalaire_double scalaire(0.);
  const Grandeur_coordonnee vecteur{Coordonnee(ParaGlob::Dimension())};
  for (const GrandeurContact& g : grandeurs_contact)
    if (g.vecteur)
      l.push_back(TypeQuelconque(g.e, X1, vecteur));
    else
      l.push_back(TypeQuelconque(g.e, X1, scalaire));
  return l;
}

void LesContacts::List_reduite_aux_contact(const List_io<TypeQuelconque>& demande,
                                           List_io<TypeQuelconque>& contact) const
{
  // The result replaces whatever the caller's list held. Quantities carrying a name of their own
  // are left out, and insertion at the front reverses the order: a request A, B comes out as B, A.
  contact.clear();
  for (const TypeQuelconque& q : demande)
    if (q.EnuTypeQuelconque().Nom_vide() && Grandeur_du_contact(q.EnuTypeQuelconque().EnumTQ()))
      contact.push_front(q);
}

void LesContacts::Init_Grandeur_particuliere(bool, List_io<TypeQuelconque>& l)
{
  // The whole list is kept, while the slave nodes receive only those quantities found in
  // grandeurs_contact.
  grandeurs_sortie = l;
  for (ElContact& e : liste_contacts)
    for (const TypeQuelconque& q : l)
      if (Grandeur_du_contact(q.EnuTypeQuelconque().EnumTQ()))
        e.Esclave()->AjoutUnTypeQuelconque(q);
}

// Adds the contribution of each contact element to the node values. No value is cleared here, so
// the sums start from what the nodes already hold.
void LesContacts::Mise_a_jour_Pour_Grandeur_particuliere(List_io<TypeQuelconque>& l)
{
  for (const TypeQuelconque& q : l)
  {
    const TypeQuelconque_enum_etendu& id = q.EnuTypeQuelconque();
    if (!id.Nom_vide())
      continue;
    const EnumTypeQuelconque e = id.EnumTQ();
    for (ElContact& E : liste_contacts)
    {
      const bool actif = E.Actif() != 0;
      Noeud* S = E.Esclave();
      switch (e)
      {
        // The contributions add up: two active contacts and one inactive on the same node give 100
        // + 100 - 0.1 = 199.9, while inactive ones alone leave a negative value.
        case NOEUD_PROJECTILE_EN_CONTACT:
          Ajoute_scalaire(S, id, actif ? 100. : -0.1);
          break;
        case NOEUD_FACETTE_EN_CONTACT:
        {
          // The loop starts at 2, which leaves out the first node of the contact element.
          const Tableau<Noeud*>& t = E.TabNoeud();
          for (int k = 2; k <= t.Taille(); ++k) Ajoute_scalaire(t(k), id, actif ? 100. : -0.1);
          break;
        }
        default:
          break;
      }
      // An inactive contact counts in the two indicators above and nowhere else.
      if (!actif)
        continue;
      switch (e)
      {
        case GLISSEMENT_CONTACT:
          Ajoute_vecteur(S, id, E.Dep_tangentiel());
          break;
        case NORMALE_CONTACT:
          Ajoute_vecteur(S, id, E.Normale_actuelle());
          break;
        case PENETRATION_CONTACT:
          // The difference is formed only when both points have the same dimension. It runs from
          // the present position of the slave node to the intersection point.
          if (E.Point_intersection().Dimension() == S->Coord2()->Dimension())
            Ajoute_vecteur(S, id, E.Point_intersection() - *S->Coord2());
          break;
        case FORCE_CONTACT:
          Ajoute_vecteur(S, id, E.Force_exercee());
          break;
        case CONTACT_NB_PENET:
          Ajoute_scalaire(S, id, E.Nb_pene());
          break;
        case CONTACT_NB_DECOL:
          Ajoute_scalaire(S, id, E.Nb_decol());
          break;
        // A case number cannot be summed, so it is assigned: with several active contacts on the
        // node, the last in the list wins.
        case CONTACT_CAS_SOLIDE:
          *static_cast<Grandeur_scalaire_double*>(S->ModifGrandeur_quelconque(id).Grandeur_pointee())
             ->ConteneurDouble() = E.Cas_solide();
          break;
        case CONTACT_ENERG_PENAL:
          Ajoute_scalaire(S, id, E.EnergiePenalisation());
          break;
        case CONTACT_ENERG_GLISSE_ELAS:
          Ajoute_scalaire(S, id, E.EnergieFrottement().EnergieElastique());
          break;
        case CONTACT_ENERG_GLISSE_PLAS:
          Ajoute_scalaire(S, id, E.EnergieFrottement().DissipationPlastique());
          break;
        case CONTACT_ENERG_GLISSE_VISQ:
          Ajoute_scalaire(S, id, E.EnergieFrottement().DissipationVisqueuse());
          break;
        case CONTACT_PENALISATION_N:
          Ajoute_scalaire(S, id, E.Penalisation());
          break;
        case CONTACT_PENALISATION_T:
          Ajoute_scalaire(S, id, E.Penalisation_tangentielle());
          break;
        case CONTACT_COLLANT:
          // The sum is the number of glued active contacts on the node: two glued out of three
          // give 2.
          Ajoute_scalaire(S, id, E.Collant() ? 1. : 0.);
          break;
        case NUM_ZONE_CONTACT:
          Ajoute_scalaire(S, id, E.Const_Num_zone_contact());
          break;
        default:
          break;
      }
    }
  }
}
