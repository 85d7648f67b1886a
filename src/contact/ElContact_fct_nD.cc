// Pilot functions of a contact element: the argument containers shared by every element,
// and the evaluation of a function with the element's own arguments.

#include <iostream>
#include <map>

#include "contact/ElContact.h"
#include "boundary/Front.h"
#include "elements/Element.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Ddl_etendu.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace
{
// The containers of one function, and the table of its scalar arguments.
struct Conteneurs_fct
{
  // Owned here: the destructor deletes each entry. Definition_conteneurs_static_TypeQuelconque
  // allocates them with new, one for each typed argument of the function.
  Tableau<TypeQuelconque*> tqi;  // owned
  // The same objects as tqi, seen as const because Valeur_FnD_Evoluee is given this array. It owns
  // nothing and has to be rebuilt whenever the pointers in tqi change.
  Tableau<const TypeQuelconque*> tqi_const;
  Tableau<int> t_num_ordre;
  // One slot for each scalar degree of freedom of the function, in the order of
  // Li_enu_etendu_scalaire. Valeur_fct_nD refills it at each evaluation.
  Tableau<double> valeurs_ddl;
  Conteneurs_fct() = default;
  // A copy would hold the same raw pointers and delete them a second time, so entries are only
  // built in place inside the map.
  Conteneurs_fct(const Conteneurs_fct&) = delete;
  Conteneurs_fct& operator=(const Conteneurs_fct&) = delete;
  ~Conteneurs_fct()
  {
    for (int i = 1; i <= tqi.Taille(); ++i) delete tqi(i);
  }
};

// A single table serves all the elements, so the values left in it are those of the last element
// evaluated. An evaluation must therefore write its arguments before it calls the function. The
// static local is built at the first call.
std::map<const Fonction_nD*, Conteneurs_fct>& Conteneurs_des_fonctions()
{
  static std::map<const Fonction_nD*, Conteneurs_fct> c;
  return c;
}

// Builds the containers of f when it has none, or anew with refaire (a function of the same
// address may have replaced an older one).
void Prepare_conteneurs(Fonction_nD* f, bool refaire = false)
{
  // A pilot function that is not defined is a null pointer, which lets Init_conteneur_statique
  // pass its whole list without testing it.
  if (f == nullptr)
    return;
  std::map<const Fonction_nD*, Conteneurs_fct>& tous = Conteneurs_des_fonctions();
  auto p = tous.find(f);
  if (p != tous.end())
  {
    if (!refaire)
      return;
    // Erasing runs the destructor, which frees the old typed quantities. Resizing tqi over them
    // instead would lose the only owning pointers.
    tous.erase(p);
  }
  // The subscript creates an empty entry directly in the map, which the deleted copy constructor
  // requires. The reference stays valid when other functions are added later.
  Conteneurs_fct& c = tous[f];
  ElContact::Fct_nD_contact::Definition_conteneurs_static_TypeQuelconque(f, c.tqi, c.tqi_const, c.t_num_ordre);
  c.valeurs_ddl.Change_taille(static_cast<int>(f->Li_enu_etendu_scalaire().size()));
}

// Writes x into the components of g.
void Affecte(TypeQuelconque::Grandeur* g, const Coordonnee& x)
{
  // Components are numbered from 1, and the dimension of x sets how many are written, so g must
  // have been built with at least that many.
  for (int k = 1; k <= x.Dimension(); ++k) g->Change_GrandeurNumOrdre(k, x(k));
}
}  // namespace

// Gives the storage kind of an argument: 3 for a coordinate vector, 2 for a real, 1 for an
// integer, 0 for a quantity the element does not supply. A quantity added here also needs a case
// in the valeur lambda of Valeur_fct_nD, otherwise its container is created but the evaluation
// ends in the error branch.
int ElContact::Genre_argument_fct_nD(EnumTypeQuelconque e)
{
  switch (e)
  {
    case POSITION_GEOMETRIQUE:
    case POSITION_GEOMETRIQUE_t:
    case POSITION_GEOMETRIQUE_t0:
    case GLISSEMENT_CONTACT:
    case PENETRATION_CONTACT:
    case GLISSEMENT_CONTACT_T:
    case PENETRATION_CONTACT_T:
    case FORCE_CONTACT:
    case FORCE_CONTACT_T:
    case NORMALE_CONTACT: return 3;
    case NOEUD_PROJECTILE_EN_CONTACT:
    case NOEUD_FACETTE_EN_CONTACT:
    case CONTACT_ENERG_PENAL:
    case CONTACT_ENERG_GLISSE_ELAS:
    case CONTACT_ENERG_GLISSE_PLAS:
    case CONTACT_ENERG_GLISSE_VISQ:
    case CONTACT_PENALISATION_N:
    case CONTACT_PENALISATION_T: return 2;
    case CONTACT_NB_PENET:
    case CONTACT_NB_DECOL:
    case CONTACT_CAS_SOLIDE:
    case CONTACT_COLLANT:
    case NUM_ZONE_CONTACT:
    case NUM_NOEUD:
    case NUM_MAIL_NOEUD:
    case NUM_ELEMENT:
    case NUM_MAIL_ELEM: return 1;
    default: return 0;
  }
}

// Allocates one typed quantity for each argument in Tab_enu_quelconque. The arrays must arrive
// without owned objects, since earlier pointers are overwritten and not deleted;
// Prepare_conteneurs guarantees this by working on a new entry.
void ElContact::Fct_nD_contact::Definition_conteneurs_static_TypeQuelconque(Fonction_nD* f,
                                                                            Tableau<TypeQuelconque*>& tqi,
                                                                            Tableau<const TypeQuelconque*>& tqi_const,
                                                                            Tableau<int>& t_num_ordre)
{
  const Tableau<EnumTypeQuelconque>& T = f->Tab_enu_quelconque();
  const int n = T.Taille();
  tqi.Change_taille(n);
  t_num_ordre.Change_taille(n);
  const Grandeur_scalaire_entier entier;
  const Grandeur_scalaire_double reel;
  const Grandeur_coordonnee coordonnee{Coordonnee(ParaGlob::Dimension())};
  for (int i = 1; i <= n; ++i)
  {
    t_num_ordre(i) = 1;
    switch (Genre_argument_fct_nD(T(i)))
    {
      case 1: tqi(i) = new TypeQuelconque(T(i), X1, entier); break;
      case 2: tqi(i) = new TypeQuelconque(T(i), X1, reel); break;
      case 3:
        // The tangential slip at t is held as the single number dep_T_t, so its vector has one
        // component whatever the space dimension. The other vectors take the dimension of the
        // problem: in 3D, GLISSEMENT_CONTACT has three components and GLISSEMENT_CONTACT_T has
        // one.
        tqi(i) = T(i) == GLISSEMENT_CONTACT_T ? new TypeQuelconque(T(i), X1, Grandeur_coordonnee{Coordonnee(1)})
                                               : new TypeQuelconque(T(i), X1, coordonnee);
        break;
      default:
        std::cout << "\n erreur***: la grandeur  " << NomTypeQuelconque(T(i)) << " n'existe pas les elements de contact "
                  << " la fonction nD " << f->NomFonction() << " ne peut pas etre renseignee "
                  << "\n ElContact::Fct_nD_contact::Definition_conteneurs_static_TypeQuelconque(.." << std::flush;
        f->Affiche(0);
        Sortie(1);
    }
  }
  // Done after the loop, once every pointer exists. Values written later through tqi are then
  // visible here without another copy.
  tqi_const.Change_taille(n);
  for (int i = 1; i <= n; ++i) tqi_const(i) = tqi(i);
}

void ElContact::Fct_nD_contact::Init_conteneur_statique() const
{
  // A function that fills several roles is simply rebuilt for each of them and ends with one
  // entry, because the table is keyed by address.
  for (Fonction_nD* f : {fct_nD_penalisationPenetration, fct_nD_penetration_contact_maxi,
                         fct_nD_penetration_borne_regularisation, fct_nD_force_contact_noeud_maxi,
                         fct_nD_penalisationTangentielle, fct_nD_tangentielle_contact_maxi,
                         fct_nD_tangentielle_borne_regularisation, fct_nD_force_tangentielle_noeud_maxi,
                         fct_niveau_commentaire})
    Prepare_conteneurs(f, true);
}

// Evaluates f for this element and returns its single value. f must not be null, as it is
// dereferenced at once. Without local variables the global ones suffice; otherwise the scalar
// degrees of freedom, the evolved quantities and the typed arguments are all filled before the
// call.
double ElContact::Valeur_fct_nD(Fonction_nD* f) const
{
  // Marks the evaluation of the comment-level function itself, for which the error branches leave
  // out the detailed output.
  const bool niveau_propre = f == fct_nD_contact.fct_niveau_commentaire;
  const Tableau<double>* v = nullptr;
  if (f->NbVariable_locale() == 0)
    v = f->Valeur_pour_variables_globales();
  else
  {
    // Covers a function that did not go through Init_conteneur_statique. An existing entry is
    // kept, so the allocation happens once and not at each evaluation.
    Prepare_conteneurs(f);
    Conteneurs_fct& c = Conteneurs_des_fonctions()[f];
    // value of a typed argument, from the element
    auto valeur = [this](EnumTypeQuelconque e, TypeQuelconque::Grandeur* g) {
      // Returns true when the quantity belongs to the element and false otherwise, which lets the
      // caller try the node next.
      switch (e)
      {
        case POSITION_GEOMETRIQUE: Affecte(g, *noeud->Coord2()); return true;
        case POSITION_GEOMETRIQUE_t: Affecte(g, noeud->Coord1()); return true;
        case POSITION_GEOMETRIQUE_t0: Affecte(g, noeud->Coord0()); return true;
        // The contact state is coded as a real: 100 for an active element, -0.1 for an inactive
        // one.
        case NOEUD_PROJECTILE_EN_CONTACT: g->Change_GrandeurNumOrdre(1, actif != 0 ? 100. : -0.1); return true;
        case NOEUD_FACETTE_EN_CONTACT:
          // the value of the element itself, as for its slave node
          g->Change_GrandeurNumOrdre(1, actif != 0 ? 100. : -0.1);
          return true;
        case GLISSEMENT_CONTACT: Affecte(g, dep_tangentiel); return true;
        // Vector from the slave node to Mtdt: with Mtdt at (0, 0) and the node at (0, -0.2), the
        // argument is (0, 0.2).
        case PENETRATION_CONTACT:
          if (Mtdt.Dimension() == noeud->Coord2()->Dimension())
            Affecte(g, Mtdt - *noeud->Coord2());
          return true;
        case GLISSEMENT_CONTACT_T: g->Change_GrandeurNumOrdre(1, dep_T_t); return true;
        case PENETRATION_CONTACT_T:
          if (Mt.Dimension() == noeud->Coord2()->Dimension())
            Affecte(g, Mt - noeud->Coord1());
          return true;
        // the force exerted: a separated penalty element keeps its force unapplied
        case FORCE_CONTACT: Affecte(g, Force_exercee()); return true;
        // The zeros are written explicitly because the container is shared and would otherwise
        // still show the force of the element evaluated before.
        case FORCE_CONTACT_T:
          if (force_appliquee_t)
            Affecte(g, force_contact_t);
          else
            for (int k = 1; k <= force_contact_t.Dimension(); ++k) g->Change_GrandeurNumOrdre(k, 0.);
          return true;
        case CONTACT_NB_PENET: g->Change_GrandeurNumOrdre(1, static_cast<int>(nb_pene_tdt)); return true;
        case CONTACT_NB_DECOL: g->Change_GrandeurNumOrdre(1, nb_decol_tdt); return true;
        case CONTACT_CAS_SOLIDE: g->Change_GrandeurNumOrdre(1, cas_solide); return true;
        case CONTACT_ENERG_PENAL: g->Change_GrandeurNumOrdre(1, energie_penalisation); return true;
        case CONTACT_COLLANT: g->Change_GrandeurNumOrdre(1, cas_collant ? 1 : 0); return true;
        case NUM_ZONE_CONTACT: g->Change_GrandeurNumOrdre(1, num_zone_contact); return true;
        case CONTACT_ENERG_GLISSE_ELAS: g->Change_GrandeurNumOrdre(1, energie_frottement.EnergieElastique()); return true;
        case CONTACT_ENERG_GLISSE_PLAS:
          g->Change_GrandeurNumOrdre(1, energie_frottement.DissipationPlastique());
          return true;
        case CONTACT_ENERG_GLISSE_VISQ:
          g->Change_GrandeurNumOrdre(1, energie_frottement.DissipationVisqueuse());
          return true;
        case CONTACT_PENALISATION_N: g->Change_GrandeurNumOrdre(1, penalisation); return true;
        case CONTACT_PENALISATION_T: g->Change_GrandeurNumOrdre(1, penalisation_tangentielle); return true;
        case NORMALE_CONTACT: Affecte(g, N); return true;
        case NUM_NOEUD: g->Change_GrandeurNumOrdre(1, noeud->Num_noeud()); return true;
        case NUM_MAIL_NOEUD: g->Change_GrandeurNumOrdre(1, noeud->Num_Mail()); return true;
        case NUM_ELEMENT: g->Change_GrandeurNumOrdre(1, elfront->PtEI()->Num_elt_const()); return true;
        case NUM_MAIL_ELEM: g->Change_GrandeurNumOrdre(1, elfront->PtEI()->Num_maillage()); return true;
        default: return false;
      }
    };
    auto arret = [this, f, niveau_propre](const std::string& quoi, const std::string& nom) {
      std::cout << "\n erreur***: " << quoi << nom << " n'existe pas pour le noeud en contact "
                << " la fonction nD " << f->NomFonction() << " ne peut pas etre renseignee " << std::flush;
      if (ParaGlob::NiveauImpression() > 2 && !niveau_propre)
      {
        Affiche(0);
        f->Affiche(0);
      }
      Sortie(1);
    };
    // scalar degrees of freedom
    int k = 0;
    for (const Ddl_enum_etendu& d : f->Li_enu_etendu_scalaire())
    {
      // Advanced before any test, so that k stays in step with the list and with the numbering of
      // valeurs_ddl from 1.
      ++k;
      // Names are tested first, so the element's own values come before a lookup in the node. An
      // unnamed entry is a plain degree of freedom, read by its enum; a named one must not take
      // that path, since it would get the value of the base degree of freedom.
      const std::string nom = d.Nom_vide() ? std::string() : d.Nom();
      double x = 0.;
      // Scalar product with the normal: a force (0, -50) with N = (0, 1) gives -50. It uses the
      // same exerted force as FORCE_CONTACT, so both arguments agree.
      if (nom == "reaction_normale")
        x = Force_exercee() * N;
      else if (nom == "X1_t" || nom == "X2_t" || nom == "X3_t")
        x = noeud->Coord1()(nom[1] - '0');
      else if (nom == "X1_t0" || nom == "X2_t0" || nom == "X3_t0")
        x = noeud->Coord0()(nom[1] - '0');
      else if (d.Nom_vide() && noeud->Existe_ici(d.Enum()))
        x = noeud->Ddl_noeud_tdt(d.Enum()).Valeur();
      else if (noeud->Existe_ici_ddlEtendu(d))
        x = noeud->DdlEtendue(d).ConstValeur();
      else
        arret("le ddl ", d.Nom_plein());
      c.valeurs_ddl(k) = x;
    }
    // evolved quantities: the element's, else the slave node's
    for (TypeQuelconque& q : f->Li_equi_Quel_evolue())
    {
      // These quantities live in the function's own list and are updated in place, so they need no
      // container in the table.
      const EnumTypeQuelconque e = q.EnuTypeQuelconque().EnumTQ();
      if (valeur(e, q.Grandeur_pointee()))
        continue;
      if (noeud->Existe_ici(q.EnuTypeQuelconque()))
        q.Grandeur_pointee()->Affectation_numerique(*noeud->Grandeur_quelconque(q.EnuTypeQuelconque()).Const_Grandeur_pointee());
      else
        arret("la grandeur  ", q.EnuTypeQuelconque().NomPlein());
    }
    // No fallback to the node here: the containers were only created for quantities known to
    // Genre_argument_fct_nD, and valeur must handle each of them.
    for (int i = 1; i <= c.tqi.Taille(); ++i)
      if (!valeur(c.tqi(i)->EnuTypeQuelconque().EnumTQ(), c.tqi(i)->Grandeur_pointee()))
        arret("la grandeur  ", NomTypeQuelconque(c.tqi(i)->EnuTypeQuelconque().EnumTQ()));
    // The arrays go in together with the lists that describe them, so the order of valeurs_ddl
    // must match Li_enu_etendu_scalaire.
    v = f->Valeur_FnD_Evoluee(&c.valeurs_ddl, &f->Li_enu_etendu_scalaire(), &f->Li_equi_Quel_evolue(), &c.tqi_const,
                              &c.t_num_ordre);
  }
  // Checked for both paths, since a function of global variables alone can also return several
  // components.
  if (v->Taille() != 1)
  {
    std::cout << "\nErreur : la fonction nD " << f->NomFonction()
              << " doit calculer un scalaire or le tableau de retour est de taille " << v->Taille()
              << " ce n'est pas normal !\n"
              << std::flush;
    // the comment-level function cannot ask its own level
    if (!niveau_propre && Permet_affichage() > 2)
      std::cout << "\n  ElContact::Valeur(... \n";
    Sortie(1);
  }
  return (*v)(1);
}
