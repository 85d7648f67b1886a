/*
 * Builds, copies, assigns and destroys mesh nodes, and keeps their use of the shared index tables
 * in step with their DOF layout. Construction runs Init, which marks the table positions as end(),
 * then stores the DOFs and picks the index table for their sequence of kinds. That order matters
 * because Existe reads pos_Enum directly, and the coordinate views are linked from the position it
 * gives for X1. Copy and assignment take over the source's tables first, then go through
 * CopieValeurs, which copies the values and links the views to the node's own storage.
 */
#include "nodes/Noeud.h"

#include <cmath>
#include <iostream>

#include "containers/List_io.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/BaseB.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "nodes/Noeud_tables.h"
#include "nodes/Posi_ddl_noeud.h"

namespace {
// Key range of the DOF index tables; it also fixes where their use count sits, at entry N+1.
int NbDdl() { return NbEnum_ddl(); }
using NoeudTables::ChangerTable;
using NoeudTables::ChoisirTable;
using NoeudTables::PrendUsage;
}  // namespace

short Noeud::posi_ddletendu = 1;
short Noeud::posi_type_quel = 1;

// Reached from Rangs_actifs when the rank table of case c is still end(). It must not return: the
// caller dereferences that position right after.
void Noeud_ErreurCasNonEnregistre(int c)
{
  std::cout << "\n *** erreur : le cas d'assemblage " << c
            << " n'a pas ete enregistre pour ce noeud (Enreg_ordre_variable_ddl_actives) "
            << "\n Noeud::Position_ddl(... " << std::endl;
  Sortie(1);
}

// Nodes keep iterators into this list; a std::list leaves them valid when other tables are added
// or removed.
Noeud::ListeTables& Noeud::list_tab_enum()
{
  static ListeTables& l = *new ListeTables;
  return l;
}

Noeud::ListeTables& Noeud::list_tab_posi_actif()
{
  static ListeTables& l = *new List_io<Tableau<int>>;
  return l;
}

Noeud::ListeTables& Noeud::list_tab_ddletendu()
{
  static ListeTables& l = *new List_io<Tableau<int>>;
  return l;
}

Noeud::ListeTables& Noeud::list_tab_typeQuelconque()
{
  static ListeTables& l = *new List_io<Tableau<int>>;
  return l;
}

// ------------------------------------------------------------------ construction

void Noeud::Init(int num_n, int num_M)
{
  num_noeud = num_n;
  num_Mail = num_M;
  nb_ddletendu_update = 0;
  nb_type_quel_update = 0;
  pos_Enum = list_tab_enum().end();
  pos_ddletendu = list_tab_ddletendu().end();
  pos_Quelconque = list_tab_typeQuelconque().end();
  // The hint is static, so constructing or copying one node resets it for the searches of the
  // others too.
  posi_type_quel = 1;
  coord1_sauve[0] = coord1_sauve[1] = coord1_sauve[2] = 0.;
}

Noeud::Noeud(int num_n, int num_M)
{
  Init(num_n, num_M);
  // Needed even without DOFs: Existe dereferences pos_Enum without testing for end().
  MiseAjourEnum();
  MiseAjourDdl_etendu();
}

Noeud::Noeud(int num_n, int dimension, int num_M)
{
  Init(num_n, num_M);
  coord0.Reset(new Coordonnee(dimension));
  MiseAjourEnum();
  MiseAjourDdl_etendu();
}

Noeud::Noeud(int num_n, const Coordonnee& c0, int num_M)
{
  Init(num_n, num_M);
  coord0.Reset(new Coordonnee(c0));
  MiseAjourEnum();
  MiseAjourDdl_etendu();
}

Noeud::Noeud(int num_n, const Coordonnee& c0, const Tableau<Ddl>& tab, int num_M)
{
  Init(num_n, num_M);
  Construit(c0, nullptr, nullptr, tab, "");
}

Noeud::Noeud(int num_n, const Coordonnee& c0, const Coordonnee& c1, const Tableau<Ddl>& tab,
             int num_M)
{
  Init(num_n, num_M);
  Construit(c0, &c1, nullptr, tab, " Noeud (int num_id,Coordonnee& c0,Coordonnee& c1,");
}

Noeud::Noeud(int num_n, const Coordonnee& c0, const Coordonnee& c1, const Coordonnee& c2,
             const Tableau<Ddl>& tab, int num_M)
{
  Init(num_n, num_M);
  Construit(c0, &c1, &c2, tab, " Noeud (int num_id,Coordonnee& c0,Coordonnee& c1,Coordonnee& c2,");
}

// Common path of the constructors that receive DOFs. A null c1 or c2 means no coordinates given at
// that time. When c1 is null and tab has no X1, nothing is linked and coord0 stays a plain copy of
// c0.
void Noeud::Construit(const Coordonnee& c0, const Coordonnee* c1, const Coordonnee* c2,
                      const Tableau<Ddl>& tab, const char* label)
{
  if (c1 != nullptr && tab.Taille() < c1->Dimension())
  {
    std::cout << "\nErreur : dans le constructeur de noeud : " << label
              << "const Tableau<Ddl>& tab,int num_M)\n";
    Sortie(1);
  }
  tab_ddl = tab;
  if (c1 != nullptr)
  {
    bool x1 = false;
    for (int i = 1; i <= tab_ddl.Taille(); ++i) x1 = x1 || tab_ddl(i).Id_nom() == X1;
    if (!x1)
    {
      const int m = tab_ddl.Taille();
      const int n = c0.Dimension();
      // With 3 other DOFs and c0 of dimension 3, the size goes from 3 to 6 and X1, X2, X3 land at
      // 4, 5, 6. This relies on the X kinds being consecutive in Enum_ddl.
      tab_ddl.Change_taille(m + n);
      for (int i = 1; i <= n; ++i) tab_ddl(m + i).Change_nom(static_cast<Enum_ddl>(X1 + i - 1));
    }
  }
  tab_0.Change_taille(tab_ddl.Taille());
  for (int i = 1; i <= tab_ddl.Taille(); ++i) tab_0(i) = tab_ddl(i).Valeur();
  // A non-empty tab_tdt is what Tdt() tests; it is sized before LiaiSeuletdt because coord2 is a
  // view on it.
  if (c2 != nullptr) tab_tdt.Change_taille(tab_ddl.Taille());
  // Comes after the X kinds are appended, otherwise Existe(X1) would not find them.
  MiseAjourEnum();
  coord0.Reset(new Coordonnee(c0));
  const int p = Existe(X1);
  if (p != 0)
  {
    Liaison_t(p);  // writes c0 into the X entries of tab_0
    // coord1 holds pointers, so this writes c1 into the X values of tab_ddl.
    if (c1 != nullptr)
      for (int i = 1; i <= coord1.Taille() && i <= c1->Dimension(); ++i) *coord1(i) = (*c1)(i);
    if (c2 != nullptr)
    {
      LiaiSeuletdt(p);
      for (int i = 1; i <= coord2->Dimension() && i <= c2->Dimension(); ++i)
        (*coord2)(i) = (*c2)(i);
    }
  }
  MiseAjourDdl_etendu();
  MiseAjourActif();
}

void Noeud::CopieValeurs(const Noeud& nd)
{
  // Precondition: pos_Enum is already nd's table, since Existe(X1) below uses it to place the
  // views.
  num_noeud = nd.num_noeud;
  num_Mail = nd.num_Mail;
  tab_ddl = nd.tab_ddl;
  tab_0 = nd.tab_0;
  tab_tdt = nd.tab_tdt;
  tab_var_actives = nd.tab_var_actives;
  tab_actif = nd.tab_actif;
  posiAssemb = nd.posiAssemb;
  tab_ddletendu = nd.tab_ddletendu;
  update_ddletendu = nd.update_ddletendu;
  nb_ddletendu_update = nd.nb_ddletendu_update;
  CopieQuelconques(tab_type_quel, nd.tab_type_quel);
  update_type_quel = nd.update_type_quel;
  nb_type_quel_update = nd.nb_type_quel_update;
  base_locale_0 = nd.base_locale_0;
  base_locale_t = nd.base_locale_t;
  base_locale = nd.base_locale;
  // Coordinates: views on the own X entries, else a copy of the source's.
  coord0.Libere();
  // Views are rebuilt, not copied: copied ones would point into nd's storage.
  coord2.Libere();
  coord1.Change_taille(0);
  const int p = Existe(X1);
  if (p != 0)
  {
    if (tab_tdt.Taille() != 0)
      Liaison_tdt(p);
    else
      Liaison_t(p);
  }
  else if (nd.coord0 != nullptr)
    coord0.Reset(new Coordonnee(*nd.coord0));
}

Noeud::Noeud(const Noeud& nd)
{
  Init(nd.num_noeud, nd.num_Mail);
  // Copying the iterator does not count as a use; PrendUsage records it, so the table outlives the
  // source node if need be.
  pos_Enum = nd.pos_Enum;
  PrendUsage(list_tab_enum(), pos_Enum);
  pos_var_actives = nd.pos_var_actives;
  for (int c = 1; c <= pos_var_actives.Taille(); ++c)
    PrendUsage(list_tab_posi_actif(), pos_var_actives(c));
  pos_ddletendu = nd.pos_ddletendu;
  PrendUsage(list_tab_ddletendu(), pos_ddletendu);
  pos_Quelconque = nd.pos_Quelconque;
  PrendUsage(list_tab_typeQuelconque(), pos_Quelconque);
  CopieValeurs(nd);
  // a copy starts with no quantity updated
  for (int i = 1; i <= update_type_quel.Taille(); ++i) update_type_quel(i) = 0;
  // Matches the counters just cleared. Assignment differs: it keeps nd's counters.
  nb_type_quel_update = 0;
}

Noeud& Noeud::operator=(const Noeud& nd)
{
  // Without this test, CopieValeurs would free coord0 and then find nd.coord0 null, losing the
  // coordinates of a node without X1.
  if (this == &nd) return *this;
  ChangerTable(list_tab_enum(), pos_Enum, nd.pos_Enum);
  // Rank tables: uses of the source's are taken before the own ones are given up, so that
  // a table shared by both is never removed on the way.
  for (int c = 1; c <= nd.pos_var_actives.Taille(); ++c)
    PrendUsage(list_tab_posi_actif(), nd.pos_var_actives(c));
  for (int c = 1; c <= pos_var_actives.Taille(); ++c)
  {
    PosiTable aucun = list_tab_posi_actif().end();
    ChangerTable(list_tab_posi_actif(), pos_var_actives(c), aucun);
  }
  // Plain iterator copy: the uses were already taken in the first loop.
  pos_var_actives = nd.pos_var_actives;
  ChangerTable(list_tab_ddletendu(), pos_ddletendu, nd.pos_ddletendu);
  ChangerTable(list_tab_typeQuelconque(), pos_Quelconque, nd.pos_Quelconque);
  CopieValeurs(nd);
  return *this;
}

void Noeud::LibereTables()
{
  const PosiTable fin_enum = list_tab_enum().end();
  ChangerTable(list_tab_enum(), pos_Enum, fin_enum);
  for (int c = 1; c <= pos_var_actives.Taille(); ++c)
  {
    const PosiTable fin = list_tab_posi_actif().end();
    ChangerTable(list_tab_posi_actif(), pos_var_actives(c), fin);
  }
  const PosiTable fin_et = list_tab_ddletendu().end();
  ChangerTable(list_tab_ddletendu(), pos_ddletendu, fin_et);
  const PosiTable fin_q = list_tab_typeQuelconque().end();
  ChangerTable(list_tab_typeQuelconque(), pos_Quelconque, fin_q);
}

Noeud::~Noeud()
{
  // Only use counts change here: nothing can stop the run.
  LibereTables();
}

// ------------------------------------------------------------------ lookup

void Noeud::MiseAjourEnum()
{
  // To be called after a change in the number or order of the DOFs; values do not matter. For X1,
  // X2, X3 in positions 1 to 3, Existe(X2) then gives 2.
  const int n = tab_ddl.Taille();
  const Tableau<Ddl>& t = tab_ddl;
  PosiTable choisi = ChoisirTable(list_tab_enum(), NbDdl(), n,
                                  [&t](int i) { return static_cast<int>(t(i).Id_nom()); });
  ChangerTable(list_tab_enum(), pos_Enum, choisi);
}

// A node built from its numbers alone has no coord0 and stops the run here.
int Noeud::Dimension() const
{
  if (coord0 == nullptr)
  {
    std::cout << "\n erreur : le noeud " << num_noeud << " n'a pas de coordonnees initiales "
              << "\n Noeud::Dimension() " << std::endl;
    Sortie(1);
  }
  return coord0->Dimension();
}

List_io<Enum_ddl> Noeud::Les_type_de_ddl(bool) const
{
  List_io<Enum_ddl> l;
  for (int i = 1; i <= tab_ddl.Taille(); ++i) l.push_back(tab_ddl(i).Id_nom());
  return l;
}
