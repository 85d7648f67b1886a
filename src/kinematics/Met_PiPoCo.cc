// Beam, plate and shell metric: the mid-surface set, its allocation by the list of
// quantities, copy, assignment and release.

#include "kinematics/Met_PiPoCo.h"

#include "frame/Verif.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// The mid-surface quantities, in the order of their members.
const Enum_variable_metrique quantites_PiPoCo[] = {
    iM0, iMt, iMtdt, idMt, idMtdt, igiB_0, igiB_t, igiB_tdt, igiH_0, igiH_t, igiH_tdt,
    igijBB_0, igijBB_t, igijBB_tdt, igijHH_0, igijHH_t, igijHH_tdt, id_giB_t, id_giB_tdt,
    id_giH_t, id_giH_tdt, id_gijBB_t, id_gijBB_tdt, id_gijHH_t, id_gijHH_tdt, id_jacobien_t,
    id_jacobien_tdt};

// Deletes the tensors, then sets the size to zero, so that no deleted pointer stays reachable and
// a second call does nothing.
template <class T> void DetruitTable(Tableau<T*>& t)
{
  for (int i = 1; i <= t.Taille(); i++) delete t(i);
  t.Change_taille(0);
}

// Table of new tensors of dimension nbvec assigned from s when listed, emptied otherwise.
template <class T, class F>
void CopieTablePiPoCo(Tableau<T*>& c, const Tableau<T*>& s, bool liste, F nevez)
{
  // The old tensors go before the source is read, so c and s must be different tables; operator=
  // ensures it by its test on this.
  DetruitTable(c);
  if (!liste) return;
  c.Change_taille(s.Taille());
  for (int i = 1; i <= s.Taille(); i++)
  {
    // A new tensor for each entry, then a copy of the values: the two metrics never own the same
    // tensor through these tables, and each can delete its own.
    c(i) = nevez();
    *c(i) = *s(i);
  }
}

}  // namespace

// Creates none of the listed mid-surface quantities, as no list is given.
Met_PiPoCo::Met_PiPoCo()
  : Met_abstraite(), ajacobien_0(0.), ajacobien_t(0.), ajacobien_tdt(0.)
{
}

// Calls made from here reach the versions of this class, even if a derived class redefines them,
// because the derived part does not exist yet.
Met_PiPoCo::Met_PiPoCo(int dim, int nbvec, const DdlElement& tab, const Tableau<Enum_variable_metrique>& tabv,
                       int nbne)
  : Met_abstraite(dim, nbvec, tab, tabv, nbne, 0), N_0(dim), N_t(dim), N_tdt(dim),
    ajacobien_0(0.), ajacobien_t(0.), ajacobien_tdt(0.)
{
  // One curvature for a line in the plane, three components for a surface in space.
  const int ncurb = (dim == 2) ? 1 : 3;
  // each entry holds every curvature component, so a derived class can write into it
  dcurb_t = TabOper<Vecteur>(Nbddl_X(), Vecteur(ncurb));
  // One vector of curvature derivatives for each position degree of freedom, at t+dt as at t.
  dcurb_tdt = TabOper<Vecteur>(Nbddl_X(), Vecteur(ncurb));
  curb_0.Change_taille(ncurb);
  curb_t.Change_taille(ncurb);
  curb_tdt.Change_taille(ncurb);
  // Dimension 1 fails this condition, which is tested before the listed quantities are created.
  KV_VERIF(dim != 1, "\nErreur : avec cette m'etrique la dimension doit etre de 2 ou 3 \n"
                        << "Met_PiPoCo::Met_PiPoCo (int...)\n");
  // Must come after the base class constructor, which provides tab_var and the sizes that the
  // allocation reads.
  AllocPiPoCo();
}

Met_PiPoCo::Met_PiPoCo(const Met_PiPoCo& a)
  : Met_abstraite(a), curb_0(a.curb_0), curb_t(a.curb_t), curb_tdt(a.curb_tdt),
    dcurb_t(a.dcurb_t), dcurb_tdt(a.dcurb_tdt), N_0(a.dim_base), N_t(a.dim_base), N_tdt(a.dim_base),
    ajacobien_0(a.ajacobien_0), ajacobien_t(a.ajacobien_t), ajacobien_tdt(a.ajacobien_tdt),
    d_ajacobien_t(a.d_ajacobien_t), d_ajacobien_tdt(a.d_ajacobien_tdt)
{
  // The tensor tables of the new object are still empty at this point, so the clearing done inside
  // has no effect here.
  Copie_metPiPoCo(a);
}

Met_PiPoCo::~Met_PiPoCo()
{
  // These four tables hold plain pointers to tensors created by this metric, one for each entry,
  // and must be deleted explicitly.
  DetruitTable(d_aijBB_t); DetruitTable(d_aijBB_tdt);
  DetruitTable(d_aijHH_t); DetruitTable(d_aijHH_tdt);
}

// Refuses an assignment whose source is known only as a Met_abstraite, since such a reference
// gives no access to the mid-surface quantities. The return only satisfies the signature.
Met_abstraite& Met_PiPoCo::operator=(const Met_abstraite&)
{
  KV_ARRET("\n erreur , l operateur d affectation a utiliser  doit etre celui explicite "
           << " de la classe Met_PiPoCo \n"
           << " Met_abstraite& Met_PiPoCo::operator= (const Met_abstraite& met) \n");
  return *this;
}

Met_PiPoCo& Met_PiPoCo::operator=(const Met_PiPoCo& a)
{
  // Without this test, a self-assignment would delete the tensor tables before copying from them.
  if (this == &a) return *this;
  // The base class part goes first, because Copie_metPiPoCo reads tab_var and nbvec_base of this
  // object to decide what to create again and at which size.
  Met_abstraite::operator=(a);
  Copie_metPiPoCo(a);
  // Curvatures, normals and jacobians are outside Copie_metPiPoCo, so they are assigned here one
  // by one; the same holds for a member added later.
  curb_0 = a.curb_0; curb_t = a.curb_t; curb_tdt = a.curb_tdt;
  dcurb_t = a.dcurb_t; dcurb_tdt = a.dcurb_tdt;
  CopieCoordonnee::Dans(N_0, a.N_0); CopieCoordonnee::Dans(N_t, a.N_t); CopieCoordonnee::Dans(N_tdt, a.N_tdt);
  ajacobien_0 = a.ajacobien_0; ajacobien_t = a.ajacobien_t; ajacobien_tdt = a.ajacobien_tdt;
  d_ajacobien_t = a.d_ajacobien_t;
  d_ajacobien_tdt = a.d_ajacobien_tdt;
  return *this;
}

int Met_PiPoCo::Nbddl_X() const
{
  // Counts the family of X1 in the layout of the element. This number sizes the derivative tables
  // of this class, so they share the same indexing.
  return tab_ddl.NbDdl_famille(X1);
}

bool Met_PiPoCo::Quantite_PiPoCo(Enum_variable_metrique val)
{
  // Tells whether a value of the enumeration has a mid-surface version here; others belong to the
  // base class alone.
  for (Enum_variable_metrique q : quantites_PiPoCo)
    if (q == val) return true;
  return false;
}

// Looks at the storage itself and not at tab_var. A single object exists if its pointer is set, a
// table if it has at least one entry: with no position degree of freedom, a table that was created
// still counts as absent.
bool Met_PiPoCo::Existe_PiPoCo(Enum_variable_metrique val) const
{
  switch (val)
  {
    case iM0: return aM0 != nullptr;
    case iMt: return aMt != nullptr;
    case iMtdt: return aMtdt != nullptr;
    case idMt: return d_aMt != nullptr;
    case idMtdt: return d_aMtdt != nullptr;
    case igiB_0: return aiB_0 != nullptr;
    case igiB_t: return aiB_t != nullptr;
    case igiB_tdt: return aiB_tdt != nullptr;
    case igiH_0: return aiH_0 != nullptr;
    case igiH_t: return aiH_t != nullptr;
    case igiH_tdt: return aiH_tdt != nullptr;
    case igijBB_0: return aijBB_0 != nullptr;
    case igijBB_t: return aijBB_t != nullptr;
    case igijBB_tdt: return aijBB_tdt != nullptr;
    case igijHH_0: return aijHH_0 != nullptr;
    case igijHH_t: return aijHH_t != nullptr;
    case igijHH_tdt: return aijHH_tdt != nullptr;
    case id_giB_t: return d_aiB_t != nullptr;
    case id_giB_tdt: return d_aiB_tdt != nullptr;
    case id_giH_t: return d_aiH_t != nullptr;
    case id_giH_tdt: return d_aiH_tdt != nullptr;
    case id_gijBB_t: return d_aijBB_t.Taille() != 0;
    case id_gijBB_tdt: return d_aijBB_tdt.Taille() != 0;
    case id_gijHH_t: return d_aijHH_t.Taille() != 0;
    case id_gijHH_tdt: return d_aijHH_tdt.Taille() != 0;
    case id_jacobien_t: return d_ajacobien_t.Taille() != 0;
    case id_jacobien_tdt: return d_ajacobien_tdt.Taille() != 0;
    // Quantities without a mid-surface version are reported as absent, which PlusInitVariables
    // never meets because it goes through quantites_PiPoCo only.
    default: return false;
  }
}

// The quantity must be absent before the call: for the tables of tensors, the entries are
// overwritten without deleting what they held. AllocPiPoCo runs on a new object and
// PlusInitVariables tests Existe_PiPoCo first. A quantity added to the enumeration needs its case
// here, in Existe_PiPoCo, in Liberation_PiPoCo and in the copy, besides its place in
// quantites_PiPoCo.
void Met_PiPoCo::Creation_PiPoCo(Enum_variable_metrique val)
{
  const int nx = Nbddl_X();
  // A null vector of the space dimension, used as the model for the points and their derivatives.
  const Coordonnee zero(dim_base);
  switch (val)
  {
    case iM0: aM0.Cree(zero); break;
    case iMt: aMt.Cree(zero); break;
    case iMtdt: aMtdt.Cree(zero); break;
    case idMt: d_aMt.Cree(nx, zero); break;
    case idMtdt: d_aMtdt.Cree(nx, zero); break;
    // The base vectors have dim_base components and there are nbvec_base of them, whereas the
    // metric tensors below depend on nbvec_base alone.
    case igiB_0: aiB_0.Cree(dim_base, nbvec_base, 0.); break;
    case igiB_t: aiB_t.Cree(dim_base, nbvec_base, 0.); break;
    case igiB_tdt: aiB_tdt.Cree(dim_base, nbvec_base, 0.); break;
    case igiH_0: aiH_0.Cree(dim_base, nbvec_base, 0.); break;
    case igiH_t: aiH_t.Cree(dim_base, nbvec_base, 0.); break;
    case igiH_tdt: aiH_tdt.Cree(dim_base, nbvec_base, 0.); break;
    case igijBB_0: aijBB_0.Reset(NevezTenseurBB(nbvec_base)); break;
    case igijBB_t: aijBB_t.Reset(NevezTenseurBB(nbvec_base)); break;
    case igijBB_tdt: aijBB_tdt.Reset(NevezTenseurBB(nbvec_base)); break;
    case igijHH_0: aijHH_0.Reset(NevezTenseurHH(nbvec_base)); break;
    case igijHH_t: aijHH_t.Reset(NevezTenseurHH(nbvec_base)); break;
    case igijHH_tdt: aijHH_tdt.Reset(NevezTenseurHH(nbvec_base)); break;
    // One full base for each position degree of freedom, all starting at zero.
    case id_giB_t: d_aiB_t.Reset(new Tableau<BaseB>(nx, BaseB(dim_base, nbvec_base, 0.))); break;
    case id_giB_tdt: d_aiB_tdt.Reset(new Tableau<BaseB>(nx, BaseB(dim_base, nbvec_base, 0.))); break;
    case id_giH_t: d_aiH_t.Reset(new Tableau<BaseH>(nx, BaseH(dim_base, nbvec_base, 0.))); break;
    case id_giH_tdt: d_aiH_tdt.Reset(new Tableau<BaseH>(nx, BaseH(dim_base, nbvec_base, 0.))); break;
    case id_gijBB_t: case id_gijBB_tdt:
    {
      // The reference picks the table at t or at t+dt, so one loop serves both; each entry then
      // owns its tensor.
      Tableau<TenseurBB*>& t = (val == id_gijBB_t) ? d_aijBB_t : d_aijBB_tdt;
      t.Change_taille(nx);
      for (int e = 1; e <= nx; e++) t(e) = NevezTenseurBB(nbvec_base);
      break;
    }
    case id_gijHH_t: case id_gijHH_tdt:
    {
      Tableau<TenseurHH*>& t = (val == id_gijHH_t) ? d_aijHH_t : d_aijHH_tdt;
      t.Change_taille(nx);
      for (int e = 1; e <= nx; e++) t(e) = NevezTenseurHH(nbvec_base);
      break;
    }
    case id_jacobien_t: d_ajacobien_t.Change_taille(nx); break;
    case id_jacobien_tdt: d_ajacobien_tdt.Change_taille(nx); break;
    default: break;
  }
}

// Counterpart of Creation_PiPoCo, case by case. Curvatures and normals are not listed quantities
// and stay for the life of the metric.
void Met_PiPoCo::Liberation_PiPoCo(Enum_variable_metrique val)
{
  switch (val)
  {
    case iM0: aM0.Libere(); break;
    case iMt: aMt.Libere(); break;
    case iMtdt: aMtdt.Libere(); break;
    case idMt: d_aMt.Libere(); break;
    case idMtdt: d_aMtdt.Libere(); break;
    case igiB_0: aiB_0.Libere(); break;
    case igiB_t: aiB_t.Libere(); break;
    case igiB_tdt: aiB_tdt.Libere(); break;
    case igiH_0: aiH_0.Libere(); break;
    case igiH_t: aiH_t.Libere(); break;
    case igiH_tdt: aiH_tdt.Libere(); break;
    case igijBB_0: aijBB_0.Libere(); break;
    case igijBB_t: aijBB_t.Libere(); break;
    case igijBB_tdt: aijBB_tdt.Libere(); break;
    case igijHH_0: aijHH_0.Libere(); break;
    case igijHH_t: aijHH_t.Libere(); break;
    case igijHH_tdt: aijHH_tdt.Libere(); break;
    case id_giB_t: d_aiB_t.Libere(); break;
    case id_giB_tdt: d_aiB_tdt.Libere(); break;
    case id_giH_t: d_aiH_t.Libere(); break;
    case id_giH_tdt: d_aiH_tdt.Libere(); break;
    // The tables of pointers go through DetruitTable, which deletes the tensors; resizing them to
    // zero, as done for the jacobian tables of values, would lose the tensors.
    case id_gijBB_t: DetruitTable(d_aijBB_t); break;
    case id_gijBB_tdt: DetruitTable(d_aijBB_tdt); break;
    case id_gijHH_t: DetruitTable(d_aijHH_t); break;
    case id_gijHH_tdt: DetruitTable(d_aijHH_tdt); break;
    case id_jacobien_t: d_ajacobien_t.Change_taille(0); break;
    case id_jacobien_tdt: d_ajacobien_tdt.Change_taille(0); break;
    default: break;
  }
}

void Met_PiPoCo::AllocPiPoCo()
{
  // The loop runs over the fixed list and not over tab_var, so a quantity named twice in tab_var
  // is still created only once.
  for (Enum_variable_metrique q : quantites_PiPoCo)
    if (Existe(tab_var, q)) Creation_PiPoCo(q);
}

void Met_PiPoCo::DeAllocPiPoCo(Tableau<Enum_variable_metrique>& tab)
{
  // An empty request releases nothing.
  if (tab.Taille() == 0) return;
  for (Enum_variable_metrique q : quantites_PiPoCo)
    if (Existe(tab, q)) Liberation_PiPoCo(q);
}

void Met_PiPoCo::PlusInitVariables(Tableau<Enum_variable_metrique>& tab)
{
  // Size and marks are set before the base class receives tab, so that each mark corresponds to a
  // position in the request as it came in.
  const int n = tab.Taille();
  Tableau<bool> marque(n, false);
  Met_abstraite::PlusInitVariables(tab);
  // Only what is requested and still missing is created; a quantity already present keeps its
  // values.
  for (Enum_variable_metrique q : quantites_PiPoCo)
    if (Existe(tab, q) && !Existe_PiPoCo(q))
    {
      Creation_PiPoCo(q);
      // Remembers the position in tab of the quantity just created, for the update of tab_var
      // below.
      marque(Existe_num(tab, q)) = true;
    }
  int nb = 0;
  for (int k = 1; k <= n; k++)
    if (marque(k)) nb++;
  // The size is read after the call to the base class, so anything it added to tab_var is kept.
  // With 10 entries and 2 marked, the size becomes 12 and the new ones go to 11 and 12, as the
  // index is raised before use.
  int ancien = tab_var.Taille();
  tab_var.Change_taille(ancien + nb);
  for (int k = 1; k <= n; k++)
    if (marque(k)) tab_var(++ancien) = tab(k);
}

// Shared by the copy constructor and the assignment; in both, the base class part must already be
// in place.
void Met_PiPoCo::Copie_metPiPoCo(const Met_PiPoCo& a)
{
  aM0 = a.aM0; aMt = a.aMt; aMtdt = a.aMtdt; d_aMt = a.d_aMt; d_aMtdt = a.d_aMtdt;
  aiB_0 = a.aiB_0; aiB_t = a.aiB_t; aiB_tdt = a.aiB_tdt;
  aiH_0 = a.aiH_0; aiH_t = a.aiH_t; aiH_tdt = a.aiH_tdt;
  aijBB_0 = a.aijBB_0; aijBB_t = a.aijBB_t; aijBB_tdt = a.aijBB_tdt;
  aijHH_0 = a.aijHH_0; aijHH_t = a.aijHH_t; aijHH_tdt = a.aijHH_tdt;
  d_aiB_t = a.d_aiB_t; d_aiB_tdt = a.d_aiB_tdt; d_aiH_t = a.d_aiH_t; d_aiH_tdt = a.d_aiH_tdt;
  // Tables of owned tensors: re-created at this metric's base size when listed.
  const int nbvec = nbvec_base;
  // The lambdas capture the local copy of the size, so they do not depend on this.
  auto nevezBB = [nbvec]() { return NevezTenseurBB(nbvec); };
  auto nevezHH = [nbvec]() { return NevezTenseurHH(nbvec); };
  // With an empty list no tensor table is wanted, so any that this metric had are released and the
  // copy ends here.
  if (tab_var.Taille() == 0)
  {
    DetruitTable(d_aijBB_t); DetruitTable(d_aijBB_tdt);
    DetruitTable(d_aijHH_t); DetruitTable(d_aijHH_tdt);
    return;
  }
  // Whether a table is wanted comes from this metric's tab_var, its length from the source; a
  // listed table that is empty in the source ends up empty here too.
  CopieTablePiPoCo(d_aijBB_t, a.d_aijBB_t, Existe(tab_var, id_gijBB_t), nevezBB);
  CopieTablePiPoCo(d_aijBB_tdt, a.d_aijBB_tdt, Existe(tab_var, id_gijBB_tdt), nevezBB);
  CopieTablePiPoCo(d_aijHH_t, a.d_aijHH_t, Existe(tab_var, id_gijHH_t), nevezHH);
  CopieTablePiPoCo(d_aijHH_tdt, a.d_aijHH_tdt, Existe(tab_var, id_gijHH_tdt), nevezHH);
}
