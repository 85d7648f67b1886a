// Linear conditions of the manager: relations rebuilt at t+dt from the input conditions,
// couplings for the renumbering, changes of frame of the global system and band widths.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "conditions/LesCondLim.h"
#include "enums/Enum_ddl.h"
#include "frame/ComptageCPU.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/VariablesTemps.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "geometry/Vecteur.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"
#include "Resolin/Mat_abstraite.h"

namespace {


// The node reference of a condition (or an associated reference).
const ReferenceNE& RefNoeuds(const LesReferences& lesRef, const std::string& nom, const std::string* nom_mail)
{
  // The cast is tried only when Indic() is 1, and a null r stands for every other type of
  // reference, so the check below can name the culprit before r is dereferenced.
  const Reference& ref = lesRef.Trouve(nom, nom_mail);
  const ReferenceNE* r = (ref.Indic() == 1) ? dynamic_cast<const ReferenceNE*>(&ref) : nullptr;
  KV_VERIF(r != nullptr, "\n erreur dans une condition limite lineaire , la reference " << nom
                             << " n'est pas une reference de noeuds \n LesCondLim (conditions lineaires) " << std::endl);
  return *r;
}

// The associated references of a condition: with a main mesh name, each under its own.
Tableau<const ReferenceNE*> RefsAssociees(const LesReferences& lesRef, const I_O_Condilineaire& c)
{
  // Without a main mesh name the associated mesh names are not read at all: the null pointer
  // passed instead makes the lookup go by reference name alone. The result keeps the order of the
  // names, on which the rank of a node in a relation depends.
  const Tableau<std::string>& noms = c.ReferenceAssociees();
  Tableau<const ReferenceNE*> t(noms.Taille(), nullptr);
  for (int k = 1; k <= noms.Taille(); ++k)
    t(k) = &RefNoeuds(lesRef, noms(k), c.NomMaillage() != nullptr ? &c.NomMaillageAssociees()(k) : nullptr);
  return t;
}

// The kind of the condition's family, a displacement standing for the position.
Enum_ddl Famille(const I_O_Condilineaire& c)
{
  const Enum_ddl f = c.TypeEnu();
  return PremierDdlFamille(f) == UX ? UxyzXi(f) : f;
}

// Existe_ici comes first on purpose: the two other questions are put only to a node that carries
// the kind.
bool VariableEnService(const Noeud& noe, Enum_ddl e)
{
  return noe.Existe_ici(e) && noe.UneVariable(e) && noe.En_service(e);
}

// Kind tested on a node for the couplings: the position for a displacement condition
// when the node carries positions.
Enum_ddl KindCouplage(const Noeud& noe, Enum_ddl enu)
{
  // Unlike Famille, which converts a displacement in all cases, this looks at the node first, so a
  // node without positions is still tested on the displacement kind itself.
  return (noe.Existe_ici(X1) && PremierDdlFamille(enu) == UX) ? UxyzXi(enu) : enu;
}

// Values at temps of the load curves of c.
Vecteur ValeursCourbes(const I_O_Condilineaire& c, LesCourbes1D* lesCourbes1D, double temps)
{
  // The curves are read in the order of NomFctch, so F(k) belongs to the k-th load function;
  // without load curves F is empty.
  const int q = c.ExisteFonctionChargeCoef();
  Vecteur F(q);
  for (int k = 1; k <= q; ++k) F(k) = lesCourbes1D->Trouve(c.NomFctch(k))->Valeur(temps);
  return F;
}

// In axisymmetry the last direction carries no condition: dimension 3 gives 2.
int DimEffectiveLineaires() { return ParaGlob::Dimension() - (ParaGlob::AxiSymetrie() ? 1 : 0); }

// A relation that was built at this step.
bool Appliquee(const Condilineaire& c) { return c.Iddl() >= 0 && c.TabNoeud().Taille() != 0; }

// Relation r holds, besides its own, a position that a relation eliminates, and its
// unknowns are its kinds themselves (not the accelerations of a dynamic calculation).
bool Tient_une_eliminee(const Condilineaire& r, const std::vector<char>& eliminee, const Nb_assemb& cas)
{
  // Entry 1 is the position the relation itself eliminates, so the search starts at 2; otherwise
  // every relation would find itself.
  const Tableau<int>& pt = r.Pt_t();
  bool tient = false;
  for (int k = 2; k <= pt.Taille(); ++k) tient = tient || eliminee[pt(k)] != 0;
  if (!tient) return false;
  // Unknowns are stored node after node, the same number for each. With 6 entries on 2 nodes,
  // par_noeud is 3 and k = 4 gives (4 - 1) / 3 + 1 = node 2. If an assembly position differs from
  // that of the kind, the relation acts on another unknown and the node values cannot be used to
  // correct it, hence the false.
  const int par_noeud = pt.Taille() / r.TabNoeud().Taille();
  for (int k = 1; k <= pt.Taille(); ++k)
    if (r.TabNoeud()((k - 1) / par_noeud + 1)->Pointeur_assemblage(r.Tab_Enum()(k), cas.n) != pt(k)) return false;
  return true;
}

// A component of a strict equality held on both nodes of a pair leaves neither to eliminate.
void Refus_stricte(const I_O_Condilineaire& C, Enum_ddl x, const Noeud& a, const Noeud& b,
                                const LesMaillages& lesMail, const std::string& lieu)
{
  // The component is named the way the condition was entered: for a condition given in
  // displacement, the position kind x is turned back into its displacement before its name is
  // printed.
  KV_ARRET("\n erreur dans la condition lineaire stricte_egalite_ de la reference " << C.NomRef()
           << " : la composante " << Nom_ddl(Meme_famille(C.TypeEnu(), UX) ? XiUxyz(x) : x)
           << " est tenue (blocage ou autre condition) par le noeud " << a.Num_noeud() << " du maillage "
           << lesMail.NomMaillage(a.Num_Mail()) << " et par le noeud associe " << b.Num_noeud() << " du maillage "
           << lesMail.NomMaillage(b.Num_Mail()) << " : l'egalite ne peut eliminer ni l'une ni l'autre" << lieu << " "
           << std::endl);
}

}  // namespace

// Both tables grow together, since entry i of tab_CLinApplique holds the relations rebuilt from
// condition i.
void LesCondLim::Ajout_condilineaire(const I_O_Condilineaire& c)
{
  const int n = tab_iocondiline.Taille();
  tab_iocondiline.Change_taille(n + 1);
  tab_iocondiline(n + 1) = c;
  tab_CLinApplique.Change_taille(n + 1);
}

// ------------------------------------------------------------------ update at t+dt

void LesCondLim::MiseAJour_condilineaire_tdt(const double&, LesMaillages* lesMail, const double&,
                                             LesReferences* lesRef, const double& temps,
                                             LesCourbes1D* lesCourbes1D, LesFonctions_nD*, const double&,
                                             bool& chang_statut, int, Enum_ddl enu_famille)
{
  ComptageCPU chrono(tempsCLL);
  // NU_DDL asks for all families; another value restricts the rebuilding to conditions of that
  // family.
  const bool tous = (enu_famille == NU_DDL);
  const int d = DimEffectiveLineaires();
  if (tab_CLinApplique.Taille() != tab_iocondiline.Taille()) tab_CLinApplique.Change_taille(tab_iocondiline.Taille());
  for (int i = 1; i <= tab_iocondiline.Taille(); ++i)
  {
    I_O_Condilineaire& C = tab_iocondiline(i);
    const Enum_ddl f = Famille(C);
    const bool concerne = tous || Meme_famille(enu_famille, f);
    const ReferenceNE& R = RefNoeuds(*lesRef, C.NomRef(), C.NomMaillage());
    const int nb_noeud = R.Taille();
    auto noeud = [&](int j) -> Noeud& { return lesMail->Noeud_LesMaille(R.Nbmaille(), R.Numero(j)); };
    // Emptied before the family test, so that a condition left out of this call keeps no relation
    // from an earlier one: the loops further down and CoLinCHrepere_int would otherwise apply it
    // again. A call for one family therefore drops the relations of the others.
    tab_CLinApplique(i).Change_taille(0);
    if (!concerne) continue;

    // change of activity since the last validation
    const bool actif = C.Temps_actif(temps);
    // One node in service is enough to signal the change. This comes before the interval test
    // because a condition that has just left its window must be signalled too, although it builds
    // nothing more. chang_statut is only ever raised here, so the caller's initial value survives
    // when nothing changes.
    for (int j = 1; j <= nb_noeud; ++j)
      if (VariableEnService(noeud(j), f) && actif != C.Etat_validation())
      {
        chang_statut = true;
        break;
      }
    if (C.Pas_a_prendre_en_compte_dans_intervalle(temps)) continue;

    const bool courbes = C.ExisteFonctionChargeCoef() > 0;
    if (C.PlanDroite())
    {
      if (const String_et_entier* centre = C.RefNoeudRotation())
      {
        // An empty mesh name designates mesh 1. The centre is set again at each update, ahead of
        // the projection that depends on it.
        const int num_mail = centre->nom1.empty() ? 1 : lesMail->NumMaillage(centre->nom1);
        C.ChangeCentreNoeudRotation(&lesMail->Noeud_LesMaille(num_mail, centre->n));
      }
      if (courbes)
      {
        // The curve values must be loaded before the direction is updated from them, and both
        // before the nodes are projected.
        C.Valeur_fonctionChargeCoef(ValeursCourbes(C, lesCourbes1D, temps));
        C.ActualiseDirectionPlanDroite();
      }
      for (int j = 1; j <= nb_noeud; ++j)
      {
        Noeud& noe = noeud(j);
        // a position blocked on the node must not enter the relation
        for (int k = d; k >= 1; --k)
        {
          // Relies on the position kinds following one another in the enumeration: k = 2 gives the
          // kind just after X1. A blocked direction is accepted only if the condition declares
          // itself coherent with it.
          const Enum_ddl xk = static_cast<Enum_ddl>(X1 + k - 1);
          if (noe.Existe_ici(xk) && noe.Ddl_fixe(xk) && !C.Coherence_condi_PlanDroite(k))
            KV_ARRET("\n erreur concernant une condition lineaire par projection "
                     << ", le noeud : " << noe.Num_noeud() << " du maillage " << noe.Num_Mail() << ", est "
                     << " deja bloque suivant la direction " << k << " on ne peut pas appliquer "
                     << " une condition de projection normale ");
        }
        // The node is moved onto the plane or line before its relation is built in the loop
        // further down, so the two steps must keep this order. The projection works on a copy of
        // the coordinates, written back once it is done.
        if (VariableEnService(noe, f) && noe.ExisteCoord2())
        {
          Coordonnee M(*noe.Coord2());
          C.ProjectionSurPlanDroite_et_calValCondiLin(M);
          noe.Change_coord2(M);
        }
      }
    }

    // one relation per node of the main reference
    const Tableau<const ReferenceNE*> assoc = RefsAssociees(*lesRef, C);
    const int nb_assoc = assoc.Taille();
    Tableau<Condilineaire>& relations = tab_CLinApplique(i);
    if (C.StricteEgalite())
    {
      // one relation per node, associated reference and component of the family, in that
      // order (RefDeRelation reads it back); each eliminates the main node's component, or
      // the associated node's where the main node holds it already
      const int q = C.NbDdlFamille();
      // The table has its full size even when some nodes are skipped, so that the rank of a
      // relation alone tells its node, reference and component. Those skipped keep Iddl at -1,
      // which Appliquee reads as not built.
      relations.Change_taille(nb_noeud * nb_assoc * q);
      for (int l = 1; l <= relations.Taille(); ++l) relations(l).ChangeIddl() = -1;
      Tableau<Noeud*> paire(2, nullptr);
      for (int n = 1; n <= nb_noeud; ++n)
      {
        paire(1) = &noeud(n);
        if (!VariableEnService(*paire(1), f)) continue;
        for (int a = 1; a <= nb_assoc; ++a)
        {
          // Nodes are paired by rank: the n-th node of the associated reference faces the n-th of
          // the main one, so an associated reference needs at least as many nodes as the main
          // reference.
          paire(2) = &lesMail->Noeud_LesMaille(assoc(a)->Nbmaille(), assoc(a)->Numero(n));
          for (int m = 1; m <= q; ++m)
          {
            // a component held on both nodes leaves neither to eliminate
            const Enum_ddl x = C.Ddl_egalite(m);
            auto tenu = [x](const Noeud& nd) { return nd.Existe_ici(x) && nd.Ddl_fixe(x); };
            // The mark is set before the refusal so that it is already in place when the stop
            // occurs.
            if (tenu(*paire(1)) && tenu(*paire(2)))
            {
              // held so at this increment only (a window): a stop within the increment
              Marque_arret_dans_l_increment();
              // lieux_lineaires counts from 0 while conditions count from 1, and it may be shorter
              // than the list of conditions; the message then carries an empty place.
              Refus_stricte(C, x, *paire(1), *paire(2), *lesMail,
                            i <= static_cast<int>(lieux_lineaires.size()) ? lieux_lineaires[i - 1] : std::string());
            }
            // With 2 associated references and 3 components, n = 2, a = 1, m = 3 gives ((2 - 1) *
            // 2 + 0) * 3 + 3 = 9. RefDeRelation inverts this formula, so the two must change
            // together.
            C.ConstructionEgalite(paire, m, relations(((n - 1) * nb_assoc + a - 1) * q + m));
          }
        }
      }
      // Strict equalities have all their relations at this point; what follows builds the single
      // relation per node of the other conditions.
      continue;
    }
    relations.Change_taille(nb_noeud);
    for (int n = 1; n <= nb_noeud; ++n) relations(n).ChangeIddl() = -1;
    // For a plane or line the curve values were already loaded above, before the projection.
    if (courbes && !C.PlanDroite()) C.Valeur_fonctionChargeCoef(ValeursCourbes(C, lesCourbes1D, temps));
    // The main node is first and the associated ones follow in the order of their references. The
    // table is reused from node to node, all its entries being refilled before each construction.
    Tableau<Noeud*> T(1 + nb_assoc, nullptr);
    for (int n = 1; n <= nb_noeud; ++n)
    {
      T(1) = &noeud(n);
      if (!VariableEnService(*T(1), f)) continue;
      for (int k = 1; k <= nb_assoc; ++k)
        T(k + 1) = &lesMail->Noeud_LesMaille(assoc(k)->Nbmaille(), assoc(k)->Numero(n));
      C.ConstructionCondition(T, relations(n),
                              i <= static_cast<int>(lieux_lineaires.size()) ? lieux_lineaires[i - 1] : std::string());
    }
  }

  // the value of each relation as built, before any preset changes the unknowns it holds
  tab_CLinValeur.Change_taille(tab_CLinApplique.Taille());
  for (int i = 1; i <= tab_CLinApplique.Taille(); ++i)
  {
    const Tableau<Condilineaire>& relations = tab_CLinApplique(i);
    tab_CLinValeur(i).Change_taille(relations.Taille());
    for (int n = 1; n <= relations.Taille(); ++n)
    {
      const Condilineaire& r = relations(n);
      if (!Appliquee(r)) continue;
      // tresgrand means that no value is preset. Otherwise the preset has not reached the node
      // yet, so it is passed to stand for the first unknown. For 2 x1 - x2 with a preset x1 = 3
      // and x2 = 4 on its node, the stored value is 6 - 4 = 2, whatever the node still holds for
      // x1.
      const double uk = r.Val_Uk_impose();
      tab_CLinValeur(i)(n) = Forme_tdt(r, uk != ConstMath::tresgrand ? &uk : nullptr);
    }
  }

  // the eliminated unknowns take their preset values at t+dt
  for (int i = 1; i <= tab_CLinApplique.Taille(); ++i)
  {
    const Tableau<Condilineaire>& relations = tab_CLinApplique(i);
    for (int n = 1; n <= relations.Taille(); ++n)
    {
      const Condilineaire& r = relations(n);
      // A preset may alter an unknown that another relation holds without eliminating it. That
      // relation then no longer has its stored value, a gap that CoLinCHrepere_int and
      // Positions_eliminees close from tab_CLinValeur.
      if (r.Val_Uk_impose() != ConstMath::tresgrand) r.Noe()->Change_val_tdt(r.Tab_Enum()(1), r.Val_Uk_impose());
    }
  }
}

// Looks for the same conflict as the update does, but from a set of held components given as
// (mesh, node, kind) instead of the marks on the nodes. On the way it rebuilds the table that
// Egalite_eliminant consults, so that method answers for the last call made here.
void LesCondLim::Verif_strictes_tenues(LesMaillages* lesMail, LesReferences* lesRef,
                                       const std::set<std::tuple<int, int, int> >& tenus)
{
  eliminees_egalites.clear();
  for (int i = 1; i <= tab_iocondiline.Taille(); ++i)
  {
    // Only equalities valid at all times are examined. Those with a window get no entry in
    // eliminees_egalites either; their conflicts are detected by the update at the increment
    // concerned.
    const I_O_Condilineaire& C = tab_iocondiline(i);
    // a condition of a time window may not meet its supports
    if (!C.StricteEgalite() || C.Temps_mini() > 0. || C.Temps_maxi() < ConstMath::tresgrand) continue;
    const ReferenceNE& R = RefNoeuds(*lesRef, C.NomRef(), C.NomMaillage());
    const Tableau<const ReferenceNE*> assoc = RefsAssociees(*lesRef, C);
    auto tenu = [&tenus](const Noeud& nd, Enum_ddl x) {
      return nd.Existe_ici(x) && tenus.count(std::make_tuple(nd.Num_Mail(), nd.Num_noeud(), static_cast<int>(x))) > 0;
    };
    for (int n = 1; n <= R.Taille(); ++n)
    {
      const Noeud& a = lesMail->Noeud_LesMaille(R.Nbmaille(), R.Numero(n));
      for (int k = 1; k <= assoc.Taille(); ++k)
      {
        const Noeud& b = lesMail->Noeud_LesMaille(assoc(k)->Nbmaille(), assoc(k)->Numero(n));
        for (int m = 1; m <= C.NbDdlFamille(); ++m)
        {
          const Enum_ddl x = C.Ddl_egalite(m);
          if (tenu(a, x) && tenu(b, x))
            Refus_stricte(C, x, a, b, *lesMail,
                          i <= static_cast<int>(lieux_lineaires.size()) ? lieux_lineaires[i - 1] : std::string());
          // the main node's component is eliminated, or the associated node's where the main holds it
          const Noeud& e = tenu(a, x) ? b : a;
          // The table is keyed by position kinds, so a displacement is converted before being
          // stored; components of other families are not recorded.
          const Enum_ddl px = Meme_famille(x, UX) ? UxyzXi(x) : x;
          if (PremierDdlFamille(px) == X1)
            eliminees_egalites.emplace(std::make_tuple(e.Num_Mail(), e.Num_noeud(), static_cast<int>(px)), i);
        }
      }
    }
  }
}

// Returns the number of the condition, counted from 1, or 0 when no equality eliminates this
// component; lieu is then left as the caller gave it. x must be a position kind, as the table has
// no displacement keys.
int LesCondLim::Egalite_eliminant(const Noeud& n, Enum_ddl x, std::string& lieu) const
{
  const auto it = eliminees_egalites.find(std::make_tuple(n.Num_Mail(), n.Num_noeud(), static_cast<int>(x)));
  if (it == eliminees_egalites.end())
    return 0;
  const int i = it->second;
  lieu = i <= static_cast<int>(lieux_lineaires.size()) ? lieux_lineaires[i - 1] : std::string();
  return i;
}

void LesCondLim::Positions_eliminees(const Nb_assemb& cas, std::vector<std::pair<int, double> >& l) const
{
  l.clear();
  // Both tables are bounded because a relation can be corrected only if its value was stored at
  // the last update.
  for (int i = 1; i <= tab_CLinApplique.Taille() && i <= tab_CLinValeur.Taille(); ++i)
    for (int n = 1; n <= tab_CLinApplique(i).Taille() && n <= tab_CLinValeur(i).Taille(); ++n)
    {
      const Condilineaire& r = tab_CLinApplique(i)(n);
      // A zero first coefficient is skipped because the correction below divides by it.
      if (!Appliquee(r) || r.Val_Uk_impose() == ConstMath::tresgrand || r.Val()(1) == 0.) continue;
      Enum_ddl e = r.Tab_Enum()(1);
      if (PremierDdlFamille(e) == UX) e = UxyzXi(e);
      if (PremierDdlFamille(e) != X1 || !r.Noe()->Existe_ici(e)) continue;
      // the value of the relation as built, the others as the nodes hold them now; the
      // place is the one the transfers of a whole family give (LesMaillages::Vect_loc_vers_glob)
      const double x = r.Noe()->Valeur_tdt(e) + (tab_CLinValeur(i)(n) - Forme_tdt(r)) / r.Val()(1);
      // Moving the first unknown by the gap over its coefficient restores the stored value. For 2
      // x1 - x2 stored at 2 with x1 = 3, if x2 has gone from 4 to 6 the form is now 0 and x = 3 +
      // (2 - 0) / 2 = 4, which gives 8 - 6 = 2 again. As for the place, an offset of 6 and the
      // second position give 6 + 1 + 1 = 8.
      l.emplace_back(r.Noe()->PosiAssemb(cas.n) + (e - X1) + 1, x);
    }
}

int LesCondLim::RefDeRelation(const LesReferences& lesRef, int i, int l, const Condilineaire& r, int p) const
{
  const I_O_Condilineaire& C = tab_iocondiline(i);
  // In an ordinary relation the nodes stay in the order main, then associated, so the rank p is
  // already that of the reference.
  if (!C.StricteEgalite()) return p;
  // The lower bound of 1 keeps the divisions below defined when a condition has no component or no
  // associated reference.
  const int q = std::max(C.NbDdlFamille(), 1);
  const int nb_assoc = std::max(C.ReferenceAssociees().Taille(), 1);
  // Inverse of the numbering used at construction. With q = 3 and 2 associated references, l = 9
  // gives n = 8 / 6 + 1 = 2 and a = (8 / 3) % 2 + 1 = 1.
  const int n = (l - 1) / (q * nb_assoc) + 1;
  const int a = ((l - 1) / q) % nb_assoc + 1;
  const ReferenceNE& R = RefNoeuds(lesRef, C.NomRef(), C.NomMaillage());
  const Noeud& noe = *r.TabNoeud()(p);
  // The first node of an equality may be the associated one, when the main node already held the
  // component. The rank p therefore proves nothing, and the node is compared with the one the main
  // reference has at rank n.
  const bool principal = n <= R.Taille() && noe.Num_Mail() == R.Nbmaille() && noe.Num_noeud() == R.Numero(n);
  return principal ? 1 : a + 1;
}

// ------------------------------------------------------------------ couplings

Tableau<Tableau<Condilineaire> > LesCondLim::ConnectionCLL(const LesMaillages* lesMail,
                                                          const LesReferences* lesRef) const
{
  const int nb = tab_iocondiline.Taille();
  Tableau<Tableau<Condilineaire> > t(nb);
  for (int i = 1; i <= nb; ++i)
  {
    const I_O_Condilineaire& C = tab_iocondiline(i);
    const ReferenceNE& R = RefNoeuds(*lesRef, C.NomRef(), C.NomMaillage());
    const int nb_noeud = R.Taille();
    // The table keeps one entry per node of the reference, so j stays the rank in it; a node
    // without the kind leaves an entry with no nodes.
    t(i).Change_taille(nb_noeud);
    // A plane or line condition couples the components of one node only, so no associated node
    // enters.
    const Tableau<const ReferenceNE*> assoc =
        C.PlanDroite() ? Tableau<const ReferenceNE*>() : RefsAssociees(*lesRef, C);
    Tableau<Noeud*> T(1 + assoc.Taille(), nullptr);
    for (int j = 1; j <= nb_noeud; ++j)
    {
      Noeud& noe = lesMail->Noeud_LesMaille(R.Nbmaille(), R.Numero(j));
      const Enum_ddl k = KindCouplage(noe, C.TypeEnu());
      // Being in service is not required, nor is the activity of the condition in time: the
      // couplings returned also cover conditions that may act later.
      if (!noe.Existe_ici(k) || !noe.UneVariable(k)) continue;
      T(1) = &noe;
      for (int a = 1; a <= assoc.Taille(); ++a)
        T(a + 1) = &lesMail->Noeud_LesMaille(assoc(a)->Nbmaille(), assoc(a)->Numero(j));
      t(i)(j).ChangeTabNoeud(T);
    }
  }
  return t;
}

std::list<Condilineaire> LesCondLim::ConnectionCLL_stricte_egalite(const LesMaillages* lesMail,
                                                                   const LesReferences* lesRef) const
{
  std::list<Condilineaire> l;
  const VariablesTemps* vt = ParaGlob::Variables_de_temps();
  // Without time variables the activity is judged at time 0. Here, unlike in ConnectionCLL,
  // inactive conditions are left out.
  const double temps = (vt != nullptr) ? vt->TempsCourant() : 0.;
  for (int i = 1; i <= tab_iocondiline.Taille(); ++i)
  {
    const I_O_Condilineaire& C = tab_iocondiline(i);
    if (!C.StricteEgalite() || !C.Temps_actif(temps)) continue;
    const ReferenceNE& R = RefNoeuds(*lesRef, C.NomRef(), C.NomMaillage());
    const Tableau<const ReferenceNE*> assoc = RefsAssociees(*lesRef, C);
    const Tableau<Enum_ddl> kind(1, C.TypeEnu());
    Tableau<Noeud*> T(1 + assoc.Taille(), nullptr);
    for (int j = 1; j <= R.Taille(); ++j)
    {
      Noeud& noe = lesMail->Noeud_LesMaille(R.Nbmaille(), R.Numero(j));
      const Enum_ddl k = KindCouplage(noe, C.TypeEnu());
      if (!noe.Existe_ici(k) || !noe.UneVariable(k)) continue;
      T(1) = &noe;
      for (int a = 1; a <= assoc.Taille(); ++a)
        T(a + 1) = &lesMail->Noeud_LesMaille(assoc(a)->Nbmaille(), assoc(a)->Numero(j));
      // One entry links the main node to all its associated nodes, whereas the update builds
      // separate relations per associated node and component. Skipped nodes add nothing, so the
      // rank in the list is not the rank in the reference.
      l.emplace_back(kind, T);
    }
  }
  return l;
}

// ------------------------------------------------------------------ change of frame

double LesCondLim::Forme_tdt(const Condilineaire& r, const double* x1)
{
  const Tableau<Noeud*>& noeuds = r.TabNoeud();
  const Tableau<Enum_ddl>& kinds = r.Tab_Enum();
  const Vecteur& val = r.Val();
  // The number of coefficients must be a multiple of the number of nodes, since this division
  // places each coefficient on its node.
  const int par_noeud = val.Taille() / noeuds.Taille();
  double s = 0.;
  for (int k = 1; k <= val.Taille(); ++k)
  {
    // Only the first unknown, the one to eliminate, can be replaced by x1. For 6 coefficients on 2
    // nodes, k = 5 reads node (5 - 1) / 3 + 1 = 2.
    const double x = (k == 1 && x1 != nullptr) ? *x1 : noeuds((k - 1) / par_noeud + 1)->Valeur_tdt(kinds(k));
    s += val(k) * x;
  }
  return s;
}

bool LesCondLim::CoLinCHrepere_int(Mat_abstraite& mat, Vecteur& sm, const Nb_assemb& cas, Vecteur* vec2)
{
  CondLim& record = tabCondLim(cas.n);
  bool applique = false;
  // the positions the relations eliminate, in a buffer kept from step to step
  std::vector<char>& eliminee = eliminee_travail;
  // One entry more than the rows, because assembly positions count from 1. The assignment also
  // clears the marks left by the previous call.
  eliminee.assign(static_cast<std::size_t>(mat.Nb_ligne()) + 1, 0);
  for (int i = 1; i <= tab_CLinApplique.Taille(); ++i)
  {
    Tableau<Condilineaire>& relations = tab_CLinApplique(i);
    for (int n = 1; n <= relations.Taille(); ++n)
    {
      Condilineaire& r = relations(n);
      if (!Appliquee(r)) continue;
      // A separate first pass is needed: the second one asks whether a relation holds an unknown
      // that another eliminates, which may come later in the list, so all marks must be in place
      // before the first change of frame.
      r.ConditionPourPointeursAssemblage(cas);
      eliminee[r.Pt_t()(1)] = 1;
    }
  }
  for (int i = 1; i <= tab_CLinApplique.Taille(); ++i)
  {
    Tableau<Condilineaire>& relations = tab_CLinApplique(i);
    for (int n = 1; n <= relations.Taille(); ++n)
    {
      Condilineaire& r = relations(n);
      if (!Appliquee(r)) continue;
      // The node values at t+dt satisfy the relation (its increment is 0) unless a later
      // preset changed an unknown it holds that another relation eliminates: the increment
      // then takes the relation back to its value.
      double beta = 0.;
      // If the stored value is 2 and the nodes now give 0, beta is 2. A relation that holds no
      // unknown eliminated elsewhere keeps beta at 0.
      if (Tient_une_eliminee(r, eliminee, cas) && i <= tab_CLinValeur.Taille() &&
          n <= tab_CLinValeur(i).Taille())
        beta = tab_CLinValeur(i)(n) - Forme_tdt(r);
      // The order of these calls matters: the changes of frame follow one another on the same
      // matrix, and CoLinCHrepere_2Mat replays them from the record.
      record.CondlineaireCHRepere(mat, sm, r.Pt_t(), r.Val(), beta, vec2);
      applique = true;
    }
  }
  if (ParaGlob::NiveauImpression() > 9 && tab_CLinApplique.Taille() != 0)
  {
    mat.Affichage_ecran(" affichage de la matrice  apres changements de reperes dus aux conditions lineaires  ");
    sm.Affichage_ecran(" affichage du second membre apres changements de reperes dus aux conditions lineaires  ");
  }
  return applique;
}

bool LesCondLim::CoLinCHrepere_ext(Mat_abstraite& mat, Vecteur& sm, std::list<Condilineaire>& lcond,
                                   const Nb_assemb& cas, Vecteur* vec2)
{
  ComptageCPU chrono(tempsCLL);
  CondLim& record = tabCondLim(cas.n);
  for (Condilineaire& c : lcond)
  {
    // The assembly positions depend on the case, so they are computed before Pt_t is read. Here
    // beta comes from the relation itself, supplied by the caller, and not from tab_CLinValeur.
    c.ConditionPourPointeursAssemblage(cas);
    record.CondlineaireCHRepere(mat, sm, c.Pt_t(), c.Val(), c.Beta(), vec2);
  }
  if (ParaGlob::NiveauImpression() > 9 && !lcond.empty())
  {
    mat.Affichage_ecran(" affichage de la matrice  apres changement de repere du aux conditions limites externes (ex contact)");
    sm.Affichage_ecran(
        " affichage du second membre apres changement de repere du aux conditions limites externes  (ex contact) ");
  }
  return !lcond.empty();
}

bool LesCondLim::CoLinUneOpe_ext(Mat_abstraite& mat, Vecteur& sm, std::list<Condilineaire>& lcond,
                                 const Nb_assemb& cas, Vecteur* vec2)
{
  ComptageCPU chrono(tempsCLL);
  CondLim& record = tabCondLim(cas.n);
  for (Condilineaire& c : lcond)
  {
    // Same path as CoLinCHrepere_ext, but the relation is imposed directly on the system instead
    // of going through a change of frame.
    c.ConditionPourPointeursAssemblage(cas);
    record.CondiLineaireImposeComplet(mat, sm, c.Pt_t(), c.Val(), c.Beta(), vec2);
  }
  if (ParaGlob::NiveauImpression() > 9 && !lcond.empty())
  {
    mat.Affichage_ecran(" affichage de la matrice  apres application CLL externes (ex contact) ");
    sm.Affichage_ecran(" affichage du second membre apres apres application CLL externes (ex contact) ");
  }
  return !lcond.empty();
}

void LesCondLim::CoLinBlocage(Mat_abstraite& mat, Vecteur& sm, const Nb_assemb& cas, Vecteur* vec2)
{
  // Works on the record of this assembly case, the one the changes of frame used, so it has to
  // follow them with the same cas.
  tabCondLim(cas.n).CondlineaireImpose(mat, sm, vec2);
}

bool LesCondLim::CoLinCHrepere_2Mat(Mat_abstraite& mat1, Mat_abstraite& mat2, const Nb_assemb& cas)
{
  ComptageCPU chrono(tempsCLL);
  CondLim& record = tabCondLim(cas.n);
  // The record must hold only the relations of this call, because all those found in it are
  // replayed on the second matrix below.
  record.EffaceCoLin();
  // no right-hand side in an eigenvalue problem: the relations' values do not enter it
  Vecteur sm(mat1.Nb_ligne());
  // With no relation applied, both matrices are returned as they were.
  if (!CoLinCHrepere_int(mat1, sm, cas, nullptr))
    return false;
  // the same transformations on the second matrix, in the order they were applied
  const List_io<CondLim::lineaires>& appliquees = record.SauveLineaires();
  // The list has the latest change of frame at its head, hence the reverse walk. Changes of frame
  // sharing unknowns do not commute, so another order would leave the two matrices in different
  // frames.
  for (auto it = appliquees.rbegin(); it != appliquees.rend(); ++it)
  {
    // sm is only a working vector here, required by Rotation; it has the size of mat1, so mat2
    // must have as many rows.
    sm.Zero();
    CondLim::Rotation(mat2, sm, it->pt, it->valRep, nullptr);
  }
  for (const CondLim::lineaires& l : appliquees)
  {
    // Imposed once all the changes of frame are done, as a later one could mix the imposed row
    // with others. For a problem written mat1 v = lambda mat2 v, the 1 and the 0 reduce equation p
    // to v_p = 0, which removes the eliminated unknown from the modes.
    const int p = l.pt(l.indice);
    CondLim::Val_imposSimple_Mat(mat1, p, 1.);
    CondLim::Val_imposSimple_Mat(mat2, p, 0.);
  }
  if (ParaGlob::NiveauImpression() > 9)
  {
    mat1.Affichage_ecran(" affichage de la premiere matrice apres les conditions lineaires ");
    mat2.Affichage_ecran(" affichage de la seconde matrice apres les conditions lineaires ");
  }
  return true;
}

void LesCondLim::EffMarque()
{
  for (int i = 1; i <= tab_CLinApplique.Taille(); ++i)
  {
    const Tableau<Condilineaire>& relations = tab_CLinApplique(i);
    for (int n = 1; n <= relations.Taille(); ++n)
    {
      const Condilineaire& r = relations(n);
      // Frees the unknown each built relation eliminates. It relies on the relations still
      // present, so it must run before the next update empties them; a mark left behind would make
      // the node look held to the strict equalities built then.
      if (Appliquee(r)) r.Noe()->Change_fixe(r.Tab_Enum()(1), false);
    }
  }
}

// ------------------------------------------------------------------ band widths

bool LesCondLim::Largeur_Bande(int& demi, int& total, const Nb_assemb& cas, LesMaillages* lesMail,
                               LesReferences* lesRef, int& cumule)
{
  demi = total = cumule = 0;
  bool resultat = false;
  const int a = cas.n;
  for (int i = 1; i <= tab_iocondiline.Taille(); ++i)
  {
    const I_O_Condilineaire& C = tab_iocondiline(i);
    const ReferenceNE& R = RefNoeuds(*lesRef, C.NomRef(), C.NomMaillage());
    const Tableau<const ReferenceNE*> assoc = RefsAssociees(*lesRef, C);
    // Reports that some condition links several nodes, even if none of its nodes is in service.
    if (assoc.Taille() != 0) resultat = true;
    const Enum_ddl f = Famille(C);
    Tableau<Noeud*> T(1 + assoc.Taille(), nullptr);
    for (int j = 1; j <= R.Taille(); ++j)
    {
      Noeud& noe = lesMail->Noeud_LesMaille(R.Nbmaille(), R.Numero(j));
      if (!VariableEnService(noe, f)) continue;
      T(1) = &noe;
      for (int k = 1; k <= assoc.Taille(); ++k)
        T(k + 1) = &lesMail->Noeud_LesMaille(assoc(k)->Nbmaille(), assoc(k)->Numero(j));
      // A node alone fills a block of its own: with d = 3, it extends 2 places from the diagonal
      // and 5 in full width.
      const int d = noe.NB_ddl_actif_casAssemb(a);
      demi = std::max(demi, d - 1);
      total = std::max(total, 2 * d - 1);
      cumule += 2 * d - 1;
      int plus_grand = 0;
      for (int k = 1; k <= T.Taille(); ++k)
        for (int l = k + 1; l <= T.Taille(); ++l)
        {
          // All pairs are compared, associated nodes among themselves included, since one relation
          // couples them all. The extent runs from the start of the first node to the last unknown
          // of the one placed later: offsets 0 and 30 with 3 unknowns on the latter give 30 + 3 =
          // 33.
          const int pk = T(k)->PosiAssemb(a), pl = T(l)->PosiAssemb(a);
          const Noeud& dernier = (pl > pk) ? *T(l) : *T(k);
          const int e = std::abs(pk - pl) + dernier.NB_ddl_actif_casAssemb(a);
          demi = std::max(demi, e);
          total = std::max(total, e);
          plus_grand = std::max(plus_grand, e);
        }
      // Only the widest pair of the group is added to the running total, on top of the node's own
      // block.
      cumule += plus_grand;
    }
  }
  // When no node was counted, both widths come out as 1, the diagonal alone, while cumule stays at
  // 0.
  ++demi;
  ++total;
  return resultat;
}
