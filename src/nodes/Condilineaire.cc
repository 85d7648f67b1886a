/*
 * Builds, numbers, measures, prints and saves one linear relation between nodal unknowns.
 * ConditionPourPointeursAssemblage turns each pair of node and kind into a global position in pt
 * for one assembly case, and needs pt, t_enu and t_noeud already sized consistently.
 * DiffMaxiNumeroNoeud and Largeur_Bande only read the nodes, to measure how far the coupling
 * spreads. Ecriture_base_info and Lecture_base_info follow the same field order; nodes travel as
 * pairs of numbers, so the caller must put the pointers back before positions or band widths are
 * computed again.
 */
#include "nodes/Condilineaire.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "enums/EnumTypeCalcul.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "nodes/Noeud.h"

Condilineaire::Condilineaire()
    : pt(), val(), beta(0.), Uk_impose(ConstMath::tresgrand), casAssemb(), t_enu(), iddl(0), t_noeud()
{
}

// The positions are stored as given, while casAssemb keeps its default until
// ConditionPourPointeursAssemblage records a case.
Condilineaire::Condilineaire(const Tableau<Enum_ddl>& t_enu_, const Tableau<int>& pt_, const Vecteur& val_,
                             double beta_, int iddl_, const Tableau<Noeud*>& t_noeud_)
    : pt(pt_),
      val(val_),
      beta(beta_),
      Uk_impose(ConstMath::tresgrand),
      casAssemb(),
      t_enu(t_enu_),
      iddl(iddl_),
      t_noeud(t_noeud_)
{
}

Condilineaire::Condilineaire(const Tableau<Enum_ddl>& t_enu_, const Tableau<Noeud*>& t_noeud_)
    : pt(), val(), beta(0.), Uk_impose(ConstMath::tresgrand), casAssemb(), t_enu(t_enu_), iddl(0), t_noeud(t_noeud_)
{
}

// n counts entries, not nodes: 3 nodes with 2 kinds each need n = 6, and t_enu must hold as many
// kinds before positions are computed.
void Condilineaire::Change_taille(int n)
{
  pt.Change_taille(n);    // new positions are 0
  val.Change_taille(n);  // new components are 0
}

Condilineaire& Condilineaire::ConditionPourPointeursAssemblage(const Nb_assemb& cas)
{
  casAssemb = cas;
  const int a = cas.n;
  const int nb_noeud = t_noeud.Taille();
  // Leaves before the division by nb_noeud below; the case is already recorded at this point.
  if (nb_noeud == 0)
    return *this;
  // The number of kinds per node is deduced from the size of pt: 6 entries for 3 nodes give 2. An
  // empty pt gives 0, so the loops do nothing for a record that only describes a coupling.
  const int nbddl = pt.Taille() / nb_noeud;
  // k runs on from node to node without being reset, which matches the node-major order: with 2
  // kinds per node, kind 1 of node 2 is entry 3.
  int k = 1;
  for (int i = 1; i <= nb_noeud; ++i)
    for (int j = 1; j <= nbddl; ++j, ++k)
    {
      const Enum_ddl e = t_enu(k);
      pt(k) = t_noeud(i)->Pointeur_assemblage(e, a);
      // In dynamics the positions, velocities and accelerations share one unknown: the
      // acceleration of the same component.
      if (pt(k) == -1 && ParaGlob::param != nullptr &&
          Evolution_temporelle_du_calcul(ParaGlob::param->TypeCalcul_maitre()) == DYNAMIQUE &&
          Dans_combinaison(1, e))
      {
        // Keeps the rank of e within its family and moves it to the family starting at GAMMA1: a
        // kind two places after the first of its family gives GAMMA1 + 2. This relies on the
        // families listing their components in the same order.
        const Enum_ddl gamma = static_cast<Enum_ddl>(static_cast<int>(e) - static_cast<int>(PremierDdlFamille(e)) +
                                                     static_cast<int>(GAMMA1));
        // The result may still be -1 when the acceleration has no position either; the check below
        // covers both attempts.
        pt(k) = t_noeud(i)->Pointeur_assemblage(gamma, a);
      }
      KV_VERIF(pt(k) != -1, "\nErreur : ddl " << Nom_ddl(e) << " inexistant  pour le cas de charge " << a << "\n"
                                              << "Condilineaire::ConditionPourPointeursAssemblage(.. 3\n");
    }
  return *this;
}

int Condilineaire::DiffMaxiNumeroNoeud() const
{
  int mini = 0, maxi = 0;
  bool premier = true;
  for (int i = 1; i <= t_noeud.Taille(); ++i)
  {
    // Lecture_base_info leaves null entries until the caller restores the nodes; they are skipped,
    // and a table with nothing else gives 0.
    if (t_noeud(i) == nullptr)
      continue;
    const int num = t_noeud(i)->Num_noeud();
    if (premier)
    {
      // The first node found sets both bounds. Starting them from 0 would give 12 instead of 5 for
      // nodes numbered 7 and 12.
      mini = maxi = num;
      premier = false;
    }
    mini = std::min(mini, num);
    maxi = std::max(maxi, num);
  }
  return maxi - mini;
}

void Condilineaire::Largeur_Bande(int& demi, int& total, const Nb_assemb& cas) const
{
  const int a = cas.n;
  // A single node couples with no other, so the widths received are left as they are.
  if (t_noeud.Taille() < 2)
    return;
  const Noeud& n1 = *t_noeud(1);
  const int p1 = n1.PosiAssemb(a);
  for (int i = 2; i <= t_noeud.Taille(); ++i)
  {
    const Noeud& ni = *t_noeud(i);
    const int pi = ni.PosiAssemb(a);
    // Distance between the two positions, plus the active degrees of freedom of the node placed
    // further on, so that its whole block is covered. Positions 4 and 10, with 3 active at the
    // second, give 6 + 3 = 9.
    const int e = (p1 >= pi) ? p1 - pi + n1.NB_ddl_actif_casAssemb(a) : pi - p1 + ni.NB_ddl_actif_casAssemb(a);
    demi = std::max(demi, e);
    // Both sides of the diagonal count here: a half width of 9 raises total to at least 18.
    total = std::max(total, 2 * e);
  }
}

namespace {

// Mesh and node numbers of a node; 0 0 for a node not restored yet.
int NumMail(const Noeud* n) { return n == nullptr ? 0 : n->Num_Mail(); }
int NumNoeud(const Noeud* n) { return n == nullptr ? 0 : n->Num_noeud(); }

}  // namespace

void Condilineaire::Affiche() const
{
  std::cout << "\n --- condition lineaire ---\n";
  std::cout << "\n tableau pt: ";
  pt.Sortir_sansRet(std::cout);
  std::cout << "\n val= " << val;
  std::cout << "\n beta= " << beta << " Uk_impose= " << Uk_impose << " ";
  std::cout << "\n  les noeuds: nb_noeud= " << t_noeud.Taille() << " ";
  for (int i = 1; i <= t_noeud.Taille(); ++i)
    std::cout << " num_mail= " << NumMail(t_noeud(i)) << " num_noeud= " << NumNoeud(t_noeud(i)) << " ";
  std::cout << "\n enumeres: t_enu= ";
  t_enu.Sortir_sansRet(std::cout);
  std::cout << " ";
  std::cout << "\n numero d'ordre du ddl modifie dans le noeud " << iddl << " \n";
}

void Condilineaire::Ecriture_base_info(std::ostream& sort) const
{
  pt.Sortir(sort);
  sort << val;
  sort.precision(ParaGlob::NbdigdoCA());
  sort << beta << " " << Uk_impose << " ";
  // The label must stay a single word without blanks, since the reader takes it up with one string
  // extraction before the count.
  sort << " nb_noeud= " << t_noeud.Taille() << " ";
  for (int i = 1; i <= t_noeud.Taille(); ++i)
    sort << NumMail(t_noeud(i)) << " " << NumNoeud(t_noeud(i)) << " ";
  t_enu.Sortir_sansRet(sort);
  sort << " ";
  sort << iddl << " \n";
}

void Condilineaire::Lecture_base_info(Tableau<int>& tabNumMail, std::istream& ent, Tableau<int>& tabNumNoeud)
{
  pt.Entree(ent);
  ent >> val;
  std::string label;
  int n = -1;
  ent >> beta >> Uk_impose >> label >> n;
  KV_VERIF(ent && n >= 0, "\n erreur en lecture d'une condition lineaire, le nombre de noeuds lu n'est pas valide "
                              << "\n Condilineaire::Lecture_base_info(... \n");
  // The pairs are read before anything is sized: a damaged count stops at the first
  // missing pair.
  std::vector<std::pair<int, int> > lus;
  for (int i = 1; i <= n; ++i)
  {
    int m = 0, num = 0;
    ent >> m >> num;
    KV_VERIF(ent, "\n erreur en lecture d'une condition lineaire, les numeros du noeud "
                      << i << " manquent \n Condilineaire::Lecture_base_info(... \n");
    lus.emplace_back(m, num);
  }
  t_noeud.Change_taille(n, nullptr);
  tabNumMail.Change_taille(n);
  tabNumNoeud.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    // lus counts from 0 and the tables from 1: node 1 comes from lus[0].
    tabNumMail(i) = lus[static_cast<std::size_t>(i) - 1].first;
    tabNumNoeud(i) = lus[static_cast<std::size_t>(i) - 1].second;
  }
  t_enu.Entree(ent);
  ent >> iddl;
}
