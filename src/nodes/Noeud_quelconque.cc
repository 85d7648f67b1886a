// Noeud: attached typed quantities and the combined read of DOFs and quantities.
#include <iostream>
#include <string>

#include "containers/List_io.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee.h"
#include "nodes/Noeud.h"
#include "nodes/Noeud_tables.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"

namespace {
int NbQuelconque() { return TypeQuelconque_enum_etendu::NBmax_TypeQuelconque_enum_etendue(); }
}  // namespace

// cible and t must be two different tables: emptying cible would otherwise empty the source before
// the loop reads it.
void Noeud::CopieQuelconques(Tableau<TypeQuelconque>& cible, const Tableau<TypeQuelconque>& t)
{
  // emptied first: a default container takes a clone of any value
  cible.Change_taille(0);
  cible.Change_taille(t.Taille());
  for (int i = 1; i <= t.Taille(); ++i) cible(i) = t(i);
}

// Must run after each change in the content or order of tab_type_quel, since Existe answers from
// the shared table and not from the quantities. With items at positions 7 and 3, the table holds 1
// at entry 7 and 2 at entry 3.
void Noeud::MiseAjourTypeQuelconque()
{
  const int n = tab_type_quel.Taille();
  // end() stands for a node without quantities: it takes no table and makes Existe return 0.
  PosiTable choisi = list_tab_typeQuelconque().end();
  if (n != 0)
  {
    const Tableau<TypeQuelconque>& t = tab_type_quel;
    choisi = NoeudTables::ChoisirTable(list_tab_typeQuelconque(), NbQuelconque(), n,
                                       [&t](int i) { return t(i).EnuTypeQuelconque().Position(); });
  }
  NoeudTables::ChangerTable(list_tab_typeQuelconque(), pos_Quelconque, choisi);
}

int Noeud::Existe(const TypeQuelconque_enum_etendu& e) const
{
  if (pos_Quelconque == list_tab_typeQuelconque().end()) return 0;
  return NoeudTables::Entree(*pos_Quelconque, e.Position());
}

// Appends the quantities of q[0..k-1] whose kind is not held yet; a kind given twice keeps its
// first occurrence. If A is held and q is A, B, B, then nb is 1 and only the first B is added.
void Noeud::AjoutQuelconques(const TypeQuelconque* q, int k)
{
  const auto nouveau = [this, q](int i) {
    const TypeQuelconque_enum_etendu& e = q[i].EnuTypeQuelconque();
    if (Existe(e) != 0) return false;
    for (int j = 0; j < i; ++j)
      if (q[j].EnuTypeQuelconque() == e) return false;
    return true;
  };
  int nb = 0;
  for (int i = 0; i < k; ++i)
    if (nouveau(i)) ++nb;
  if (nb == 0) return;
  const int n = tab_type_quel.Taille();
  // the held entries are moved, not cloned, into the larger table
  Tableau<TypeQuelconque> t(n + nb);
  for (int i = 1; i <= n; ++i) t(i).Echange(tab_type_quel(i));
  int m = n;
  // The moves leave the shared index table alone, so nouveau gives the same answers here as in the
  // count, and m ends at n + nb.
  for (int i = 0; i < k; ++i)
    if (nouveau(i)) t(++m).ChangeGrandeur(q[i]);
  tab_type_quel.Echange(t);
  update_type_quel.Change_taille(n + nb);
  // The new entries start as not updated, which leaves nb_type_quel_update correct as it stands.
  for (int i = n + 1; i <= n + nb; ++i) update_type_quel(i) = 0;
  MiseAjourTypeQuelconque();
}

void Noeud::AjoutUnTypeQuelconque(const TypeQuelconque& q) { AjoutQuelconques(&q, 1); }

void Noeud::AjoutTabTypeQuelconque(const Tableau<TypeQuelconque>& t)
{
  if (t.Taille() != 0) AjoutQuelconques(&t(1), t.Taille());
}

void Noeud::SupprimeTabTypeQuelconque(const Tableau<TypeQuelconque>& t)
{
  const int n = tab_type_quel.Taille();
  // The marks hold indices of the present layout, so they are set before anything moves; they also
  // keep a kind listed twice from being counted twice.
  Tableau<int> marque(n);
  int nb_marque = 0;
  for (int k = 1; k <= t.Taille(); ++k)
    if (const int i = Existe(t(k).EnuTypeQuelconque()))
      if (marque(i) == 0)
      {
        marque(i) = 1;
        ++nb_marque;
        // nb_type_quel_update counts the quantities with a nonzero counter, so one that leaves
        // must be taken out of it.
        if (update_type_quel(i) != 0) --nb_type_quel_update;
      }
  if (nb_marque == 0) return;
  Tableau<TypeQuelconque> gardes(n - nb_marque);
  Tableau<int> compteurs(n - nb_marque);
  int g = 0;
  for (int i = 1; i <= n; ++i)
    if (marque(i) == 0)
    {
      ++g;
      gardes(g) = tab_type_quel(i);
      compteurs(g) = update_type_quel(i);
    }
  CopieQuelconques(tab_type_quel, gardes);
  update_type_quel = compteurs;
  MiseAjourTypeQuelconque();
}

void Noeud::SupprimeUnTypeQuelconque(const TypeQuelconque& q)
{
  Tableau<TypeQuelconque> t(1);
  t(1) = q;
  SupprimeTabTypeQuelconque(t);
}

// e must be attached, as its index is used directly. The counter goes up at each access but
// nb_type_quel_update only at the first: two calls give a counter of 2 and one updated quantity.
TypeQuelconque& Noeud::ModifGrandeur_quelconque(const TypeQuelconque_enum_etendu& e)
{
  const int i = Existe(e);
  TypeQuelconque& q = tab_type_quel(i);
  if (update_type_quel(i) == 0) ++nb_type_quel_update;
  update_type_quel(i)++;
  return q;
}

void Noeud::Mise_non_update_grandeurs_quelconques()
{
  for (int i = 1; i <= update_type_quel.Taille(); ++i) update_type_quel(i) = 0;
  nb_type_quel_update = 0;
}

void Noeud::Mise_non_update_grandeurs_quelconques(const TypeQuelconque_enum_etendu& e)
{
  const int i = Existe(e);
  if (update_type_quel(i) != 0) --nb_type_quel_update;
  update_type_quel(i) = 0;
}

List_io<TypeQuelconque> Noeud::Les_TypeQuelconque(bool) const
{
  List_io<TypeQuelconque> l;
  for (int i = 1; i <= tab_type_quel.Taille(); ++i) l.push_back(tab_type_quel(i));
  return l;
}

// With the hint at 3 and five quantities, the order tried is 3, 4, 5, 1, 2, so asking again for
// the same kind succeeds at once.
int Noeud::Indice_grandeur_quelconque(const TypeQuelconque_enum_etendu& e) const
{
  return NoeudTables::ChercheDepuisIndice(tab_type_quel, posi_type_quel,
                                         [&e](const TypeQuelconque& q) { return q.EnuTypeQuelconque() == e; });
}

// ------------------------------------------------------------------ combined read

void Noeud::ErreurAcces(const char* quoi, const std::string& nom) const
{
  // Callers use the index or pointer they have just tested right after this call, so they depend
  // on Sortie(1) not returning.
  std::cout << quoi << nom;
  Affiche(0);
  Sortie(1);
}

namespace {
// The value of q as an object of class C; another class cannot receive what the node gives.
template <class C>
C* GrandeurPointee(TypeQuelconque& q)
{
  return dynamic_cast<C*>(q.Grandeur_pointee());
}
}  // namespace

// Returns the values of ddls in list order and fills quels in place. For a quantity, an attached
// value comes first; failing that, a few kinds are worked out from the coordinates, DOFs or
// numbers of the node, and anything else stops the run.
Tableau<double> Noeud::Valeur_multi_et_Tensorielle(const List_io<Ddl_enum_etendu>& ddls,
                                                   List_io<TypeQuelconque>& quels) const
{
  Tableau<double> valeurs(static_cast<int>(ddls.size()));
  int k = 0;
  for (const Ddl_enum_etendu& d : ddls)
  {
    ++k;
    if (d.Nom_vide())
    {
      const int p = Existe(d.Enum());
      if (p == 0)
        ErreurAcces("\n *** erreur d'acces, le ddl ", Nom_ddl(d.Enum()) +
                    " n'est pas disponible au temps tdt \n Noeud::Valeur_multi_et_Tensorielle(...");
      valeurs(k) = tab_tdt(p);
    }
    else
    {
      const int p = Existe_ddlEtendu(d);
      if (p == 0)
        ErreurAcces("\n *** erreur d'acces, le ddl etendue ", d.Nom_plein() +
                    " n'est pas disponible au temps tdt \n Noeud::Valeur_multi_et_Tensorielle(...");
      valeurs(k) = tab_ddletendu(p).ConstValeur();
    }
  }

  for (TypeQuelconque& q : quels)
  {
    const TypeQuelconque_enum_etendu& e = q.EnuTypeQuelconque();
    if (const int i = Existe(e))
    {
      q = tab_type_quel(i);
      continue;
    }
    const std::string refus = e.NomPlein() + " n'est pas disponible  \n Noeud::Valeur_multi_et_Tensorielle(...";
    const char* acces = "\n *** erreur d'acces, le ddl ";
    if (!e.Nom_vide()) ErreurAcces(acces, refus);
    switch (e.EnumTQ())
    {
      case POSITION_GEOMETRIQUE:
      case POSITION_GEOMETRIQUE_t:
      case POSITION_GEOMETRIQUE_t0:
      case DEPLACEMENT:
      case VITESSE:
      case ACCELERATION:
      {
        Grandeur_coordonnee* g = GrandeurPointee<Grandeur_coordonnee>(q);
        if (g == nullptr) ErreurAcces(acces, refus);
        Coordonnee& c = g->ConteneurCoordonnee();
        const EnumTypeQuelconque t = e.EnumTQ();
        if (t == POSITION_GEOMETRIQUE || t == DEPLACEMENT)
        {
          if (coord2 == nullptr) ErreurAcces(acces, refus);
          c = *coord2;
          // A coordinate of 1.2 at t0 and 1.5 at tdt gives a displacement of 0.3.
          if (t == DEPLACEMENT) c -= *coord0;
        }
        else if (t == POSITION_GEOMETRIQUE_t)
          c = Coord1();
        else if (t == POSITION_GEOMETRIQUE_t0)
          c = *coord0;
        else
        {
          const Enum_ddl premier = (t == VITESSE) ? V1 : GAMMA1;
          // Without the first component, c keeps what the caller put in it. Otherwise each
          // component is looked up by its own kind, so they need not be adjacent in tab_tdt, but
          // the enumerators after V1 and GAMMA1 must follow in component order.
          if (Existe(premier) != 0)
          {
            const int dim = Dimension();
            for (int j = 1; j <= dim && j <= 3; ++j)
              c(j) = tab_tdt(Existe(static_cast<Enum_ddl>(premier + j - 1)));
          }
        }
        break;
      }
      case NUM_NOEUD:
      case NUM_MAIL_NOEUD:
      {
        Grandeur_scalaire_entier* g = GrandeurPointee<Grandeur_scalaire_entier>(q);
        if (g == nullptr) ErreurAcces(acces, refus);
        *g->ConteneurEntier() = (e.EnumTQ() == NUM_NOEUD) ? num_noeud : num_Mail;
        break;
      }
      default:
        ErreurAcces(acces, refus);
    }
  }
  return valeurs;
}
