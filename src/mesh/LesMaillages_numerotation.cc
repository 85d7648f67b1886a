// Global numbering of the unknowns: assembly cases, reverse table, connection table.

#include "mesh/LesMaillages.h"

#include <algorithm>
#include <iostream>

#include "elements/Element.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "nodes/DdlElement.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"

namespace {

// Number of active unknowns of the node (in service and variable), in table order.
int NbInconnues(const Noeud& noe)
{
  const Tableau<Ddl>& t = noe.Tab_ddl();
  int nb = 0;
  // This test must stay the same as the one in NumeroteNoeud: the tables are sized from this count
  // and filled by that other loop.
  for (int i = 1; i <= t.Taille(); ++i)
    if (t(i).Service() && t(i).UneVariable()) ++nb;
  return nb;
}

// Records the order of the node's active unknowns for case n, gives it the start
// position compteur, and writes its active unknowns into tab from compteur+1 on
// (compteur follows).
void NumeroteNoeud(Noeud& noe, int num_mail, int n, int& compteur, Tableau<Posi_ddl_noeud>& tab)
{
  noe.Enreg_ordre_variable_ddl_actives(n);
  // The position is stored before the loop moves compteur: with compteur at 5 and 3 active
  // unknowns, the node gets 5 and entries 6, 7 and 8 of tab are filled.
  noe.ChangePosiAssemb(compteur, n);
  const Tableau<Ddl>& t = noe.Tab_ddl();
  for (int i = 1; i <= t.Taille(); ++i)
    if (t(i).Service() && t(i).UneVariable())
      tab(++compteur) = Posi_ddl_noeud(num_mail, t(i).Id_nom(), noe.Num_noeud());
}

}  // namespace

// Opens nb_cas consecutive cases and returns the first: with 2 cases existing and 3 asked for, 3
// is returned and cases 3, 4 and 5 are added.
Nb_assemb LesMaillages::InitNouveauCasAssemblage(int nb_cas)
{
  const int premier = nb_cas_assemblage + 1;
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    const Maillage& m = *tabMaillage(i);
    for (int j = 1; j <= m.Nombre_noeud(); ++j)
      m.Noeud_mail(j).InitNouveauCasAssemb(nb_cas);
  }
  KV_VERIF(nb_cas != 0, "\n erreur, le nombre de nouveau cas d'assemblage demandé est nul !!"
                            << " \n LesMaillages::InitNouveauCasAssemblage(int nb_cas) ");
  nb_cas_assemblage += nb_cas;
  t_i_n.Change_taille(nb_cas_assemblage);
  return Nb_assemb(premier);
}

void LesMaillages::MiseAJourPointeurAssemblage(const Nb_assemb& nb)
{
  const int n = nb.n;
  // Counted first so that the table has its full size before NumeroteNoeud writes into it by rank.
  int total = 0;
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    const Maillage& m = *tabMaillage(i);
    for (int j = 1; j <= m.Nombre_noeud(); ++j)
      total += NbInconnues(m.Noeud_mail(j));
  }
  Tableau<Posi_ddl_noeud>& tab = t_i_n(n);
  tab.Change_taille(total);
  int compteur = 0;
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    const Maillage& m = *tabMaillage(i);
    for (int j = 1; j <= m.Nombre_noeud(); ++j)
      NumeroteNoeud(m.Noeud_mail(j), i, n, compteur, tab);
  }
}

// Here the order of tab_noeud, not the mesh order, fixes the positions. Renumerotation passes its
// new order while the nodes carry temporary numbers common to all meshes, so it sets verif to
// false and converts the entries later with MiseAJourTableau_t_i_n.
void LesMaillages::MiseAJourPointeurAssemblage_interne(const Nb_assemb& nb, Tableau<Noeud*>& tab_noeud, bool verif)
{
  const int n = nb.n;
  int total = 0;
  for (int j = 1; j <= tab_noeud.Taille(); ++j)
    total += NbInconnues(*tab_noeud(j));
  Tableau<Posi_ddl_noeud>& tab = t_i_n(n);
  tab.Change_taille(total);
  int compteur = 0;
  for (int j = 1; j <= tab_noeud.Taille(); ++j)
    NumeroteNoeud(*tab_noeud(j), tab_noeud(j)->Num_Mail(), n, compteur, tab);
  if (verif)
    Verif_t_i_n(n, "\n erreur !! LesMaillages::MiseAJourPointeurAssemblage_interne ", "j");
}

void LesMaillages::Verif_t_i_n(int n, const char* entete, const char* indice) const
{
  const Tableau<Posi_ddl_noeud>& t_in = t_i_n(n);
  for (int p = 1; p <= t_in.Taille(); ++p)
  {
    const int num = t_in(p).Const_Nb_noeud();
    const int nbn = tabMaillage(t_in(p).Const_Nb_maillage())->Nombre_noeud();
    KV_VERIF(num <= nbn, entete << " le tableau t_i_n est incorrecte -> il y aura des problemes d'assemblage "
                                << "\n cas d'assemblage nb= " << n << ", ddl nb_global= " << p << " \n (t_in("
                                << indice << ").Nb_noeud() > tabMaillage(t_in(" << indice
                                << ").Nb_maillage())->Nombre_noeud()) "
                                << " \n t_in(" << indice << ").Nb_noeud()= " << num << " tabMaillage(t_in("
                                << indice << ").Nb_maillage())->Nombre_noeud()= " << nbn);
  }
}

// On entry the node numbers in the table are ranks in tab_noeud; each is replaced by the number
// the node has now: an entry 12 becomes 4 if tab_noeud(12) is numbered 4. A second run on the same
// table would take these new numbers for ranks.
void LesMaillages::MiseAJourTableau_t_i_n(const Nb_assemb& nb, Tableau<Noeud*>& tab_noeud)
{
  const int n = nb.n;
  Tableau<Posi_ddl_noeud>& t_in = t_i_n(n);
  for (int p = 1; p <= t_in.Taille(); ++p)
    t_in(p).Nb_noeud() = tab_noeud(t_in(p).Nb_noeud())->Num_noeud();
  Verif_t_i_n(n, "\n erreur** LesMaillages::MiseAJourTableau_t_i_n ", "i");
}

void LesMaillages::Table_connexion(Tableau<Tableau<int> >& tab, const Nb_assemb& nb) const
{
  const int n = nb.n;
  int total = 0;
  for (int i = 1; i <= nbMaillageTotal; ++i)
    total += tabMaillage(i)->Nombre_element();
  tab.Change_taille(total);
  int r = 0;
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    const Maillage& m = *tabMaillage(i);
    for (int k = 1; k <= m.Nombre_element(); ++k)
    {
      const Element& el = m.Element_mail(k);
      const DdlElement& d = el.TableauDdl();
      const Tableau<Noeud*>& noeuds = el.Tab_noeud_const();
      Tableau<int>& ligne = tab(++r);
      ligne.Change_taille(d.NbDdl());
      int b = 1;
      for (int l = 1; l <= noeuds.Taille(); ++l)
        for (int q = 1; q <= d.NbDdl(l); ++q, ++b)
        {
          const int pos = noeuds(l)->Pointeur_assemblage(d(l, q), n);
          // An unknown without a position (-1) is not written, yet b still advances, so the
          // following ones keep their column: after a first node with 3 unknowns, the next node
          // starts at column 4.
          if (pos != -1)
            ligne(b) = pos;
        }
    }
  }
}

Noeud& LesMaillages::Noeud_de(const Posi_ddl_noeud& p) const
{
  // The stored number is used as a rank within its mesh, so the table must hold per-mesh numbers,
  // not the temporary ones of a renumbering.
  return tabMaillage(p.Const_Nb_maillage())->Noeud_mail(p.Const_Nb_noeud());
}

Ddl LesMaillages::NoeudIndice(int indice, int& nbNoeud, int& nbMaillage, const Nb_assemb& nb) const
{
  const Posi_ddl_noeud& p = t_i_n(nb.n)(indice);
  nbNoeud = p.Const_Nb_noeud();
  nbMaillage = p.Const_Nb_maillage();
  const Noeud& noe = Noeud_de(p);
  // The tdt value is returned when the node has one, otherwise the t value.
  return noe.Tdt() ? noe.Ddl_noeud_tdt(p.Const_Enu()) : noe.Ddl_noeud_t(p.Const_Enu());
}

Ddl LesMaillages::NoeudIndice(int indice, int& nbNoeud, int& nbMaillage, double& val0, const Nb_assemb& nb) const
{
  const Ddl d = NoeudIndice(indice, nbNoeud, nbMaillage, nb);
  val0 = Noeud_de(t_i_n(nb.n)(indice)).Valeur_0(d.Id_nom());
  return d;
}

void LesMaillages::Largeur_Bande(int& demi, int& total, const Nb_assemb& nb) const
{
  demi = 0;
  total = 0;
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    int d = 0, t = 0;
    tabMaillage(i)->Largeur_Bande(d, t, nb);
    // The two maxima are taken separately and may come from different meshes. Linear conditions
    // are not counted here, and without a mesh both stay 0.
    demi = std::max(demi, d);
    total = std::max(total, t);
  }
}
