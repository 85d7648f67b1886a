// Noeud: growth of the DOF table and the coordinate views.
#include <cmath>
#include <iostream>
#include <list>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "geometry/Coordonnee.h"
#include "nodes/Noeud.h"

namespace {
// Refusal of coordinates together with displacements.
[[noreturn]] void ErreurCoordDepl(const char* label)
{
  std::cout << "\n Erreur, on ne peut pas avoir de coordonnees entrainees"
            << " avec des ddl Ui \n"
            << label << std::endl;
  Sortie(1);
}

// The address returned through trouve lets the caller overwrite the entry inside the list, so the
// list behind l must itself be non-const, as it is in ListeDdlAajouter. trouve may be null for a
// plain presence test.
bool DansListe(const std::list<Ddl>& l, Enum_ddl e, Ddl** trouve)
{
  for (const Ddl& d : l)
    if (d.Id_nom() == e)
    {
      if (trouve != nullptr) *trouve = const_cast<Ddl*>(&d);
      return true;
    }
  return false;
}
}  // namespace

// A kind already held is overwritten in place, so positions and views stay valid. A new kind whose
// family depends on the dimension goes through PlusTabDdl, which completes the family; another
// kind is appended alone. A node without DOFs stores a as it is, with no completion.
void Noeud::PlusDdl(Ddl& a)
{
  const Enum_ddl e = a.Id_nom();
  if (tab_ddl.Taille() == 0)
  {
    tab_ddl.Change_taille(1);
    tab_ddl(1) = a;
    MiseAjourEnum();
    MiseAjour();
    MiseAjourActif();
    return;
  }
  const int pos = Existe(e);
  if (pos != 0)
  {
    tab_ddl(pos) = a;
    MiseAjourActif();
    return;
  }
  if (ParaGlob::Dimension() > 1 && FoncDim(e))
  {
    const Tableau<Enum_ddl> famille = TableauTypeDdl(e);
    // e can be absent from the table TableauTypeDdl returns; t then gets one more place for a
    // itself. With a family of three, t has 3 entries when e is among them and 4 when it is not.
    const bool dedans = famille.Contient(e) != 0;
    Tableau<Ddl> t(famille.Taille() + (dedans ? 0 : 1));
    for (int k = 1; k <= famille.Taille(); ++k)
      t(k) = Ddl(famille(k), famille(k) == e ? a.Valeur() : 0., a.Retour_Fixe());
    if (!dedans) t(t.Taille()) = a;
    PlusTabDdl(t);
    return;
  }
  const Enum_ddl fam = PremierDdlFamille(e);
  if ((Existe(X1) != 0 && fam == UX) ||
      ((Existe(UX) != 0 || Existe(UY) != 0 || Existe(UZ) != 0) && fam == X1))
    ErreurCoordDepl("void Noeud::PlusDdl(Ddl& a)");
  // coord1 points into tab_ddl, whose storage may move when it grows. Detache saves the values
  // first, and MiseAjour links the views again afterwards.
  Detache();
  const int m = tab_ddl.Taille();
  tab_ddl.Change_taille(m + 1);
  tab_ddl(m + 1) = a;
  MiseAjourEnum();
  MiseAjour();
  MiseAjourActif();
}

void Noeud::OrdonnerTableauDdl(Tableau<Ddl>& ta)
{
  const int n = ta.Taille();
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (ta(j).Id_nom() < ta(i).Id_nom())
      {
        const Ddl x = ta(i);
        ta(i) = ta(j);
        ta(j) = x;
      }
}

// Kinds the node holds are overwritten at once in tab_ddl and set modif; the others go to liste,
// with the missing members of their family at 0. ta must be sorted, because the members of a
// family are looked for one after the other from i. If the family is UX, UY, UZ and ta holds UX
// and UZ, the list receives UX, UY at 0, then UZ.
void Noeud::ListeDdlAajouter(std::list<Ddl>& liste, Tableau<Ddl>& ta, bool& modif)
{
  const int n = ta.Taille();
  int i = 1;
  // Appends d, or overwrites the entry of its kind already in the list.
  auto prend = [&liste](const Ddl& d) {
    Ddl* present = nullptr;
    if (DansListe(liste, d.Id_nom(), &present))
      *present = d;
    else
      liste.push_back(d);
  };
  while (i <= n)
  {
    const Enum_ddl e = ta(i).Id_nom();
    const int pos = Existe(e);
    if (pos != 0)
    {
      tab_ddl(pos) = ta(i);
      modif = true;
      ++i;
      continue;
    }
    const Tableau<Enum_ddl> famille =
        (FoncDim(e) && ParaGlob::Dimension() != 1) ? TableauTypeDdl(e) : Tableau<Enum_ddl>();
    const int k0 = famille.Contient(e);
    if (k0 == 0)
    {
      prend(ta(i));
      ++i;
      continue;
    }
    // The members before e go in first so that the family is appended in its own order. One
    // already in the node or in the list is not added again.
    for (int k = 1; k < k0; ++k)
      if (Existe(famille(k)) == 0 && !DansListe(liste, famille(k), nullptr))
        liste.push_back(Ddl(famille(k), 0., HS_LISIBLE_LIBRE));
    prend(ta(i));
    ++i;
    for (int k = k0 + 1; k <= famille.Taille(); ++k)
    {
      const Enum_ddl m = famille(k);
      if (i <= n && ta(i).Id_nom() == m)
      {
        const int pm = Existe(m);
        if (pm != 0)
        {
          tab_ddl(pm) = ta(i);
          modif = true;
        }
        else
          prend(ta(i));
        ++i;
      }
      else if (Existe(m) == 0 && !DansListe(liste, m, nullptr))
        liste.push_back(Ddl(m, 0., HS_LISIBLE_LIBRE));
    }
  }
}

// Sorts ta in place, so the caller gets its table back reordered.
void Noeud::PlusTabDdl(Tableau<Ddl>& ta)
{
  OrdonnerTableauDdl(ta);
  if (tab_ddl.Taille() == 0)
  {
    tab_ddl = ta;
    MiseAjourEnum();
    MiseAjour();
    MiseAjourActif();
    return;
  }
  std::list<Ddl> liste;
  bool modif = false;
  ListeDdlAajouter(liste, ta, modif);
  if (liste.empty())
  {
    // With nothing to append, sizes and positions are unchanged and the views still hold; the new
    // values only call for a refresh of the active DOFs.
    if (modif) MiseAjourActif();
    return;
  }
  Detache();
  int m = tab_ddl.Taille();
  tab_ddl.Change_taille(m + static_cast<int>(liste.size()));
  for (const Ddl& d : liste) tab_ddl(++m) = d;
  // The test on X1 and MiseAjour both ask Existe for positions, so the index must cover the new
  // entries before them.
  MiseAjourEnum();
  if (Existe(X1) != 0)
    for (int i = 1; i <= tab_ddl.Taille(); ++i)
      if (Meme_famille(tab_ddl(i).Id_nom(), UX))
        ErreurCoordDepl("void Noeud::PlusTabDdl(Tableau<Ddl>& ta)");
  MiseAjour();
  MiseAjourActif();
}

void Noeud::PlusTabDdl(const Noeud& autre)
{
  if (autre.tab_ddl.Taille() == 0) return;
  // A copy is needed because PlusTabDdl sorts its argument and autre is const.
  Tableau<Ddl> t(autre.tab_ddl);
  PlusTabDdl(t);
}

// Appends X1 to Xn when the node has no X1, then sets the coordinates at t to the initial ones,
// even if X1 was there before. coord0 must exist.
void Noeud::Insert_coord1()
{
  if (Existe(X1) == 0)
  {
    const int m = tab_ddl.Taille();
    const int n = Dimension();
    Detache();
    tab_ddl.Change_taille(m + n);
    tab_0.Change_taille(m + n);
    // Keeps tab_tdt the size of tab_ddl when the node works at t+dt.
    if (tab_tdt.Taille() != 0) tab_tdt.Change_taille(m + n);
    for (int i = 1; i <= n; ++i)
      tab_ddl(m + i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1), 0., HS_LISIBLE_LIBRE);
    MiseAjourEnum();
    // tab_0 must already have its new size here: Liaison_t puts coord0 on the added places and
    // writes the initial coordinates into them.
    Liaison_t(m + 1);
    if (tab_tdt.Taille() != 0) LiaiSeuletdt(m + 1);
    MiseAjourActif();
  }
  for (int i = 1; i <= coord1.Taille() && i <= coord0->Dimension(); ++i)
    *coord1(i) = (*coord0)(i);
}

void Noeud::Insert_coord1(const Coordonnee& c)
{
  // This call also fills the coordinates at t from coord0, so when c is shorter than the node the
  // remaining components keep their initial values.
  Insert_coord1();
  for (int i = 1; i <= coord1.Taille() && i <= c.Dimension(); ++i) *coord1(i) = c(i);
}

// ------------------------------------------------------------------ coordinates

Coordonnee Noeud::Coord1() const
{
  Coordonnee c(coord1.Taille());
  for (int i = 1; i <= coord1.Taille(); ++i) c(i) = *coord1(i);
  return c;
}

void Noeud::Change_coord0(const Coordonnee& c)
{
  for (int i = 1; i <= c.Dimension() && i <= coord0->Dimension(); ++i) (*coord0)(i) = c(i);
}

// The values are written through the pointers of coord1, so once the views are linked the X
// entries of tab_ddl change with them.
void Noeud::Change_coord1(const Coordonnee& c)
{
  if (coord1.Taille() == 0 || coord1(1) == nullptr || coord0 == nullptr ||
      c.Dimension() != Dimension() || c.Dimension() > coord1.Taille())
  {
    std::cout << "\nErreur : dans l'affectation de coordonnées à t, elles ne sont pas définies !\n"
              << " Noeud::Change_coord1(Coordonnee& nouveau_coord1)\n";
    Sortie(1);
  }
  for (int i = 1; i <= c.Dimension(); ++i) *coord1(i) = c(i);
}

void Noeud::Change_coord2(const Coordonnee& c)
{
  KV_VERIF(coord2 != nullptr, "\nErreur : dans l'affectation de coordonnées à t+dt, elles ne sont pas définies !\n"
                                  << " Noeud::Change_coord2(Coordonnee& nouveau_coord2)\n");
  for (int i = 1; i <= c.Dimension() && i <= coord2->Dimension(); ++i) (*coord2)(i) = c(i);
}

void Noeud::Ajout_coord2(const Coordonnee& c)
{
  KV_VERIF(coord2 != nullptr, "\nErreur : dans l'ajout aux coordonnées à t+dt, elles ne sont pas définies !\n"
                                  << " Noeud::Ajout_coord2(Coordonnee& delta)\n");
  for (int i = 1; i <= c.Dimension() && i <= coord2->Dimension(); ++i) (*coord2)(i) += c(i);
}

// Largest absolute change of a component between t and t+dt, not a distance: from (1, 2) to (1.5,
// 1) it gives 1. Without coordinates at both times it gives 0.
double Noeud::Max_var_coor_t_a_tdt() const
{
  double m = 0.;
  if (coord2 == nullptr || coord1.Taille() == 0 || coord1(1) == nullptr) return m;
  for (int i = 1; i <= coord2->Dimension() && i <= coord1.Taille(); ++i)
    m = std::max(m, std::fabs((*coord2)(i) - *coord1(i)));
  return m;
}

void Noeud::Travail_tdt()
{
  if (tab_tdt.Taille() == 0) tab_tdt.Change_taille(tab_ddl.Taille());
  // With coord2 released, LieVue finds no earlier values to write back, so the new view shows what
  // tab_tdt holds.
  coord2.Libere();
  MiseAjour();
}

void Noeud::Travail_t()
{
  if (tab_tdt.Taille() != 0)
  {
    // coord2 may be a view on tab_tdt, so it is released before the table is emptied.
    coord2.Libere();
    tab_tdt.Change_taille(0);
  }
  MiseAjour();
}

// ------------------------------------------------------------------ views

int Noeud::NbXDepuis(int p) const
{
  // Counts the coordinates side by side from p, stopping at the first kind out of sequence: X1, X2
  // and then another kind give 2. The result is at most 3, which the three-place buffers below
  // rely on.
  int k = 0;
  while (k < 3 && k < ParaGlob::Dimension() && p + k <= tab_ddl.Taille() &&
         tab_ddl(p + k).Id_nom() == static_cast<Enum_ddl>(X1 + k))
    ++k;
  return k;
}

// Call this before tab_ddl is resized. The coordinates at t move to coord1_sauve, which belongs to
// the node, and coord1 points there until Liaison_t puts it back on tab_ddl.
void Noeud::Detache()
{
  if (coord0 != nullptr) coord0.Reset(new Coordonnee(*coord0));
  if (coord2 != nullptr) coord2.Reset(new Coordonnee(*coord2));
  if (coord1.Taille() != 0 && coord1(1) != nullptr)
    for (int i = 1; i <= coord1.Taille() && i <= 3; ++i)
    {
      coord1_sauve[i - 1] = *coord1(i);
      coord1(i) = &coord1_sauve[i - 1];
    }
}

// Brings tab_0 and tab_tdt to the size of tab_ddl, then relinks the views whose addresses no
// longer match. Added places of tab_0 start from the value at t, but those of the coordinates then
// take the values of coord0 in Liaison_t.
void Noeud::MiseAjour()
{
  const int n = tab_ddl.Taille();
  const int p = Existe(X1);
  if (tab_0.Taille() != n)
  {
    if (p != 0 && coord0 != nullptr) coord0.Reset(new Coordonnee(*coord0));
    const int ancien = tab_0.Taille();
    tab_0.Change_taille(n);
    for (int i = ancien + 1; i <= n; ++i) tab_0(i) = tab_ddl(i).Valeur();
  }
  if (tab_tdt.Taille() != 0 && tab_tdt.Taille() != n)
  {
    if (coord2 != nullptr) coord2.Reset(new Coordonnee(*coord2));
    tab_tdt.Change_taille(n);
  }
  if (p == 0) return;
  // The addresses are compared because a resize can move the storage and leave a view on the old
  // one; matching views are left alone.
  const bool vue0 = coord0 != nullptr && coord0->Dimension() > 0 && &(*coord0)(1) == &tab_0(p);
  const bool vue1 = coord1.Taille() > 0 && coord1(1) == &tab_ddl(p).Valeur();
  if (!vue0 || !vue1) Liaison_t(p);
  if (tab_tdt.Taille() != 0 &&
      (coord2 == nullptr || coord2->Dimension() == 0 || &(*coord2)(1) != &tab_tdt(p)))
    LiaiSeuletdt(p);
}

namespace {
// Makes c a view of d values from debut, which take the first values c held.
void LieVue(PtrCopie<Coordonnee>& c, int d, double* debut)
{
  Coordonnee* nouveau = new Coordonnee(d, debut);
  // The old values are read before Reset drops the object holding them, and written once c lies on
  // debut. An empty c writes nothing, so the table keeps its own values.
  double v[3];
  const int k = c != nullptr ? std::min(d, c->Dimension()) : 0;
  for (int i = 1; i <= k; ++i) v[i - 1] = (*c)(i);
  c.Reset(nouveau);
  for (int i = 1; i <= k; ++i) (*c)(i) = v[i - 1];
}
}  // namespace

// Values already held by coord0 and coord1 win over those in the tables. When coord1 was empty, k1
// stays 0 and the X entries of tab_ddl give the coordinates at t.
void Noeud::Liaison_t(int p)
{
  const int d = NbXDepuis(p);
  LieVue(coord0, d, &tab_0(p));
  double v1[3];
  int k1 = 0;
  if (coord1.Taille() != 0 && coord1(1) != nullptr)
  {
    k1 = std::min(d, coord1.Taille());
    for (int i = 1; i <= k1; ++i) v1[i - 1] = *coord1(i);
  }
  coord1.Change_taille(d);
  for (int i = 1; i <= d; ++i) coord1(i) = &tab_ddl(p + i - 1).Valeur();
  for (int i = 1; i <= k1; ++i) *coord1(i) = v1[i - 1];
}

void Noeud::LiaiSeuletdt(int p)
{
  LieVue(coord2, NbXDepuis(p), &tab_tdt(p));
}
