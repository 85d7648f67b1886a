#include "kinematics/Met_abstraite.h"

#include <iostream>

#include "frame/Sortie.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "kinematics/MatSpectre.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurBH.h"
#include "tensors/ordre2/TenseurHH.h"

TenseurBB* NevezCopie(const TenseurBB& s) { return NevezTenseurBB(s); }
TenseurHH* NevezCopie(const TenseurHH& s) { return NevezTenseurHH(s); }
TenseurBH* NevezCopie(const TenseurBH& s) { return NevezTenseurBH(s); }

namespace {

// Code of the factory for a velocity gradient: the non-symmetric kind, or the ordinary
// one-dimensional tensor.
int CodeGradient(int nbvec) { return nbvec == 1 ? 1 : -nbvec; }

template <class T> void Vide(Tableau<T*>& t)
{
  for (int e = 1; e <= t.Taille(); e++) delete t(e);
  t.Change_taille(0);
}

void Vide(Tableau2<TenseurBB*>& t)
{
  for (int e = 1; e <= t.Taille1(); e++)
    for (int f = 1; f <= t.Taille2(); f++) delete t(e, f);
  t.Change_taille(0, 0);
}

// Point copy that changes the dimension first (no warning on a change of dimension).
void CopiePoint(Coordonnee& c, const Coordonnee& s)
{
  if (c.Dimension() != s.Dimension()) c.Change_dim(s.Dimension());
  c = s;
}

void CopieTablePoints(Tableau<Coordonnee>& c, const Tableau<Coordonnee>& s)
{
  c.Change_taille(s.Taille());
  for (int e = 1; e <= s.Taille(); e++) CopiePoint(c(e), s(e));
}

void CopieTableTenseurs(Tableau<TenseurBB*>& c, const Tableau<TenseurBB*>& s)
{
  Vide(c);
  c.Change_taille(s.Taille());
  for (int e = 1; e <= s.Taille(); e++) c(e) = NevezTenseurBB(*s(e));
}

void CopieTableTenseurs(Tableau<TenseurHH*>& c, const Tableau<TenseurHH*>& s)
{
  Vide(c);
  c.Change_taille(s.Taille());
  for (int e = 1; e <= s.Taille(); e++) c(e) = NevezTenseurHH(*s(e));
}

void CopieTableTenseurs(Tableau2<TenseurBB*>& c, const Tableau2<TenseurBB*>& s)
{
  Vide(c);
  c.Change_taille(s.Taille1(), s.Taille2());
  for (int e = 1; e <= s.Taille1(); e++)
    for (int f = 1; f <= s.Taille2(); f++) c(e, f) = NevezTenseurBB(*s(e, f));
}

}  // namespace

bool Met_abstraite::CopieCoordonnee::Dans(Coordonnee& c, const Coordonnee& s)
{
  CopiePoint(c, s);
  return true;
}

bool Met_abstraite::CopieTableCoordonnees::Dans(Tableau<Coordonnee>& c,
                                                const Tableau<Coordonnee>& s)
{
  CopieTablePoints(c, s);
  return true;
}

// ---------------------------------------------------------------------------- construction

Met_abstraite::Met_abstraite()
  : tab_ddl(), nbddl_sup_xi(0), dim_base(0), nbvec_base(0), nomb_noeud(0), tab_var(),
    jacobien_0(0.), jacobien_t(0.), jacobien_tdt(0.), posi_tab(1)
{
  Init_conteneur_de_retour_methode();
}

Met_abstraite::Met_abstraite(int dim, int nbvec, const DdlElement& tab,
                             const Tableau<Enum_variable_metrique>& tabv, int nbne, int sup_xi)
  : tab_ddl(tab), nbddl_sup_xi(sup_xi), dim_base(dim), nbvec_base(nbvec), nomb_noeud(nbne),
    tab_var(tabv), jacobien_0(0.), jacobien_t(0.), jacobien_tdt(0.), posi_tab(1)
{
  Allocation();
  Init_conteneur_de_retour_methode();
}

Met_abstraite::Met_abstraite(int dim, int nbvec, int nbne)
  : tab_ddl(), nbddl_sup_xi(0), dim_base(dim), nbvec_base(nbvec), nomb_noeud(nbne), tab_var(),
    jacobien_0(0.), jacobien_t(0.), jacobien_tdt(0.), posi_tab(1)
{
  if (dim < 1 || dim > 3 || nbvec < 1 || nbvec > dim || nbne < 1)
  {
    std::cout << "\n erreur de dimension de la metrique: dim_base= " << dim
              << " nbvec_base= " << nbvec << " nombre de noeuds= " << nbne
              << "\n Met_abstraite::Met_abstraite(...\n";
    Sortie(1);
  }
  tab_ddl = DdlElement(nbne, dim);
  for (int r = 1; r <= nbne; r++)
    for (int i = 1; i <= dim; i++) tab_ddl.Change_Enum(r, i, static_cast<Enum_ddl>(X1 + i - 1));
  const Enum_variable_metrique liste[] = {
      iM0, iMt, iMtdt, igiB_0, igiB_t, igiB_tdt, igiH_0, igiH_t, igiH_tdt,
      igijBB_0, igijBB_t, igijBB_tdt, igijHH_0, igijHH_t, igijHH_tdt, idMtdt,
      id_giB_tdt, id_giH_tdt, id_gijBB_tdt, id_gijHH_tdt, id_jacobien_tdt};
  const int n = static_cast<int>(sizeof(liste) / sizeof(liste[0]));
  tab_var.Change_taille(n);
  for (int k = 0; k < n; k++) tab_var(k + 1) = liste[k];
  Allocation();
  Init_conteneur_de_retour_methode();
}

Met_abstraite::Met_abstraite(const Met_abstraite& a)
  : tab_ddl(a.tab_ddl), nbddl_sup_xi(a.nbddl_sup_xi), dim_base(a.dim_base),
    nbvec_base(a.nbvec_base), nomb_noeud(a.nomb_noeud), tab_var(a.tab_var),
    jacobien_0(a.jacobien_0), jacobien_t(a.jacobien_t), jacobien_tdt(a.jacobien_tdt),
    d_jacobien_t(a.d_jacobien_t), d_jacobien_tdt(a.d_jacobien_tdt), posi_tab(1)
{
  CopieTablePoints(V_moy_noeud_t, a.V_moy_noeud_t);
  CopieTablePoints(V_moy_noeud_tdt, a.V_moy_noeud_tdt);
  Copie_met(a);
  Init_conteneur_de_retour_methode();
}

Met_abstraite::~Met_abstraite() { Deallocation(); }

Met_abstraite& Met_abstraite::operator=(const Met_abstraite& a)
{
  if (this == &a) return *this;
  tab_ddl = a.tab_ddl;
  nbddl_sup_xi = a.nbddl_sup_xi;
  dim_base = a.dim_base;
  nbvec_base = a.nbvec_base;
  nomb_noeud = a.nomb_noeud;
  tab_var = a.tab_var;
  CopieTablePoints(V_moy_noeud_t, a.V_moy_noeud_t);
  CopieTablePoints(V_moy_noeud_tdt, a.V_moy_noeud_tdt);
  jacobien_0 = a.jacobien_0; jacobien_t = a.jacobien_t; jacobien_tdt = a.jacobien_tdt;
  d_jacobien_t = a.d_jacobien_t;
  d_jacobien_tdt = a.d_jacobien_tdt;
  Copie_met(a);
  posi_tab = 1;
  Init_conteneur_de_retour_methode();
  return *this;
}

// ---------------------------------------------------------------------------- storage

int Met_abstraite::Nbddl_x() const { return tab_ddl.NbDdl_famille(X1) + nbddl_sup_xi; }
int Met_abstraite::Nbddl_v() const { return tab_ddl.NbDdl_famille(V1) + nbddl_sup_xi; }

void Met_abstraite::Creation(Enum_variable_metrique val)
{
  const int nx = Nbddl_x();
  const Coordonnee zero(dim_base);
  switch (val)
  {
    case iM0: M0.Cree(zero); break;
    case iMt: Mt.Cree(zero); break;
    case idMt: d_Mt.Cree(nx, zero); break;
    case iMtdt: Mtdt.Cree(zero); break;
    case idMtdt: d_Mtdt.Cree(nx, zero); break;
    case iV0: V0.Cree(zero); break;
    case iVt: Vt.Cree(zero); break;
    case idVt: d_Vt.Cree(nx, zero); break;
    case iVtdt: Vtdt.Cree(zero); break;
    case idVtdt: d_Vtdt.Cree(nx, zero); break;
    case igamma0: gamma0.Cree(zero); break;
    case igammat: gammat.Cree(zero); break;
    case igammatdt: gammatdt.Cree(zero); break;
    case igiB_0: giB_0.Cree(dim_base, nbvec_base, 0.); break;
    case igiB_t: giB_t.Cree(dim_base, nbvec_base, 0.); break;
    case igiB_tdt: giB_tdt.Cree(dim_base, nbvec_base, 0.); break;
    case igiH_0: giH_0.Cree(dim_base, nbvec_base, 0.); break;
    case igiH_t: giH_t.Cree(dim_base, nbvec_base, 0.); break;
    case igiH_tdt: giH_tdt.Cree(dim_base, nbvec_base, 0.); break;
    case igijBB_0: gijBB_0.Reset(NevezTenseurBB(nbvec_base)); break;
    case igijBB_t: gijBB_t.Reset(NevezTenseurBB(nbvec_base)); break;
    case igijBB_tdt: gijBB_tdt.Reset(NevezTenseurBB(nbvec_base)); break;
    case igijHH_0: gijHH_0.Reset(NevezTenseurHH(nbvec_base)); break;
    case igijHH_t: gijHH_t.Reset(NevezTenseurHH(nbvec_base)); break;
    case igijHH_tdt: gijHH_tdt.Reset(NevezTenseurHH(nbvec_base)); break;
    case id_giB_t: d_giB_t.Reset(new Tableau<BaseB>(nx, BaseB(dim_base, nbvec_base, 0.))); break;
    case id_giB_tdt: d_giB_tdt.Reset(new Tableau<BaseB>(nx, BaseB(dim_base, nbvec_base, 0.))); break;
    case id_giH_t: d_giH_t.Reset(new Tableau<BaseH>(nx, BaseH(dim_base, nbvec_base, 0.))); break;
    case id_giH_tdt: d_giH_tdt.Reset(new Tableau<BaseH>(nx, BaseH(dim_base, nbvec_base, 0.))); break;
    case id_gijBB_t: case id_gijBB_tdt:
    {
      Tableau<TenseurBB*>& t = (val == id_gijBB_t) ? d_gijBB_t : d_gijBB_tdt;
      t.Change_taille(nx);
      for (int e = 1; e <= nx; e++) t(e) = NevezTenseurBB(nbvec_base);
      break;
    }
    case id_gijHH_t: case id_gijHH_tdt:
    {
      Tableau<TenseurHH*>& t = (val == id_gijHH_t) ? d_gijHH_t : d_gijHH_tdt;
      t.Change_taille(nx);
      for (int e = 1; e <= nx; e++) t(e) = NevezTenseurHH(nbvec_base);
      break;
    }
    case id_jacobien_t: d_jacobien_t.Change_taille(nx); break;
    case id_jacobien_tdt: d_jacobien_tdt.Change_taille(nx); break;
    case id2_gijBB_tdt:
      d2_gijBB_tdt.Change_taille(nx, nx);
      for (int e = 1; e <= nx; e++)
        for (int f = 1; f <= nx; f++) d2_gijBB_tdt(e, f) = NevezTenseurBB(nbvec_base);
      break;
    case igradVmoyBB_t: case igradVmoyBB_tdt:
    {
      const bool a_t = (val == igradVmoyBB_t);
      (a_t ? gradVmoyBB_t : gradVmoyBB_tdt).Reset(NevezTenseurBB(CodeGradient(nbvec_base)));
      Tableau<Coordonnee>& vm = a_t ? V_moy_noeud_t : V_moy_noeud_tdt;
      vm.Change_taille(nomb_noeud);
      for (int r = 1; r <= nomb_noeud; r++)
        if (vm(r).Dimension() != dim_base) vm(r).Change_dim(dim_base);
      (a_t ? dVmoyB_t : dVmoyB_tdt).Cree(dim_base, nbvec_base, 0.);
      break;
    }
    case igradVBB_t: gradVBB_t.Reset(NevezTenseurBB(CodeGradient(nbvec_base))); break;
    case igradVBB_tdt: gradVBB_tdt.Reset(NevezTenseurBB(CodeGradient(nbvec_base))); break;
    case id_gradVmoyBB_t: case id_gradVmoyBB_tdt: case id_gradVBB_t: case id_gradVBB_tdt:
    {
      Tableau<TenseurBB*>& t = (val == id_gradVmoyBB_t) ? d_gradVmoyBB_t
                               : (val == id_gradVmoyBB_tdt) ? d_gradVmoyBB_tdt
                               : (val == id_gradVBB_t) ? d_gradVBB_t : d_gradVBB_tdt;
      const int n = (val == id_gradVBB_t || val == id_gradVBB_tdt) ? Nbddl_v() : nx;
      t.Change_taille(n);
      for (int e = 1; e <= n; e++) t(e) = NevezTenseurBB(CodeGradient(nbvec_base));
      break;
    }
  }
}

void Met_abstraite::Liberation(Enum_variable_metrique val)
{
  switch (val)
  {
    case iM0: M0.Libere(); break;
    case iMt: Mt.Libere(); break;
    case idMt: d_Mt.Libere(); break;
    case iMtdt: Mtdt.Libere(); break;
    case idMtdt: d_Mtdt.Libere(); break;
    case iV0: V0.Libere(); break;
    case iVt: Vt.Libere(); break;
    case idVt: d_Vt.Libere(); break;
    case iVtdt: Vtdt.Libere(); break;
    case idVtdt: d_Vtdt.Libere(); break;
    case igamma0: gamma0.Libere(); break;
    case igammat: gammat.Libere(); break;
    case igammatdt: gammatdt.Libere(); break;
    case igiB_0: giB_0.Libere(); break;
    case igiB_t: giB_t.Libere(); break;
    case igiB_tdt: giB_tdt.Libere(); break;
    case igiH_0: giH_0.Libere(); break;
    case igiH_t: giH_t.Libere(); break;
    case igiH_tdt: giH_tdt.Libere(); break;
    case igijBB_0: gijBB_0.Libere(); break;
    case igijBB_t: gijBB_t.Libere(); break;
    case igijBB_tdt: gijBB_tdt.Libere(); break;
    case igijHH_0: gijHH_0.Libere(); break;
    case igijHH_t: gijHH_t.Libere(); break;
    case igijHH_tdt: gijHH_tdt.Libere(); break;
    case id_giB_t: d_giB_t.Libere(); break;
    case id_giB_tdt: d_giB_tdt.Libere(); break;
    case id_giH_t: d_giH_t.Libere(); break;
    case id_giH_tdt: d_giH_tdt.Libere(); break;
    case id_gijBB_t: Vide(d_gijBB_t); break;
    case id_gijBB_tdt: Vide(d_gijBB_tdt); break;
    case id_gijHH_t: Vide(d_gijHH_t); break;
    case id_gijHH_tdt: Vide(d_gijHH_tdt); break;
    case id_jacobien_t: d_jacobien_t.Change_taille(0); break;
    case id_jacobien_tdt: d_jacobien_tdt.Change_taille(0); break;
    case id2_gijBB_tdt: Vide(d2_gijBB_tdt); break;
    case igradVmoyBB_t: gradVmoyBB_t.Libere(); dVmoyB_t.Libere(); break;
    case igradVmoyBB_tdt: gradVmoyBB_tdt.Libere(); dVmoyB_tdt.Libere(); break;
    case igradVBB_t: gradVBB_t.Libere(); break;
    case igradVBB_tdt: gradVBB_tdt.Libere(); break;
    case id_gradVmoyBB_t: Vide(d_gradVmoyBB_t); break;
    case id_gradVmoyBB_tdt: Vide(d_gradVmoyBB_tdt); break;
    case id_gradVBB_t: Vide(d_gradVBB_t); break;
    case id_gradVBB_tdt: Vide(d_gradVBB_tdt); break;
  }
}

bool Met_abstraite::Existe_conteneur(Enum_variable_metrique val) const
{
  switch (val)
  {
    case iM0: return M0 != nullptr;
    case iMt: return Mt != nullptr;
    case idMt: return d_Mt != nullptr;
    case iMtdt: return Mtdt != nullptr;
    case idMtdt: return d_Mtdt != nullptr;
    case iV0: return V0 != nullptr;
    case iVt: return Vt != nullptr;
    case idVt: return d_Vt != nullptr;
    case iVtdt: return Vtdt != nullptr;
    case idVtdt: return d_Vtdt != nullptr;
    case igamma0: return gamma0 != nullptr;
    case igammat: return gammat != nullptr;
    case igammatdt: return gammatdt != nullptr;
    case igiB_0: return giB_0 != nullptr;
    case igiB_t: return giB_t != nullptr;
    case igiB_tdt: return giB_tdt != nullptr;
    case igiH_0: return giH_0 != nullptr;
    case igiH_t: return giH_t != nullptr;
    case igiH_tdt: return giH_tdt != nullptr;
    case igijBB_0: return gijBB_0 != nullptr;
    case igijBB_t: return gijBB_t != nullptr;
    case igijBB_tdt: return gijBB_tdt != nullptr;
    case igijHH_0: return gijHH_0 != nullptr;
    case igijHH_t: return gijHH_t != nullptr;
    case igijHH_tdt: return gijHH_tdt != nullptr;
    case id_giB_t: return d_giB_t != nullptr;
    case id_giB_tdt: return d_giB_tdt != nullptr;
    case id_giH_t: return d_giH_t != nullptr;
    case id_giH_tdt: return d_giH_tdt != nullptr;
    case id_gijBB_t: return d_gijBB_t.Taille() != 0;
    case id_gijBB_tdt: return d_gijBB_tdt.Taille() != 0;
    case id_gijHH_t: return d_gijHH_t.Taille() != 0;
    case id_gijHH_tdt: return d_gijHH_tdt.Taille() != 0;
    case id_jacobien_t: return d_jacobien_t.Taille() != 0;
    case id_jacobien_tdt: return d_jacobien_tdt.Taille() != 0;
    case id2_gijBB_tdt: return d2_gijBB_tdt.Taille1() != 0;
    case igradVmoyBB_t: return gradVmoyBB_t != nullptr;
    case igradVmoyBB_tdt: return gradVmoyBB_tdt != nullptr;
    case igradVBB_t: return gradVBB_t != nullptr;
    case igradVBB_tdt: return gradVBB_tdt != nullptr;
    case id_gradVmoyBB_t: return d_gradVmoyBB_t.Taille() != 0;
    case id_gradVmoyBB_tdt: return d_gradVmoyBB_tdt.Taille() != 0;
    case id_gradVBB_t: return d_gradVBB_t.Taille() != 0;
    case id_gradVBB_tdt: return d_gradVBB_tdt.Taille() != 0;
  }
  return false;
}

void Met_abstraite::Allocation()
{
  for (int v = iM0; v <= id_gradVBB_tdt; v++)
  {
    const Enum_variable_metrique val = static_cast<Enum_variable_metrique>(v);
    if (Existe(tab_var, val)) Creation(val);
  }
}

void Met_abstraite::Deallocation(Tableau<Enum_variable_metrique>& tab)
{
  for (int k = 1; k <= tab.Taille(); k++) Liberation(tab(k));
  posi_tab = 1;
  // The records keep no pointer to a released container.
  Init_conteneur_de_retour_methode();
  ex_impli = Impli();
}

void Met_abstraite::Deallocation()
{
  Deallocation(tab_var);
  tab_ddl.TailleZero();
  dim_base = 0;
  nbvec_base = 0;
  posi_tab = 1;
}

void Met_abstraite::Copie_met(const Met_abstraite& s)
{
  nbddl_sup_xi = s.nbddl_sup_xi;
  nomb_noeud = s.nomb_noeud;
  M0 = s.M0; Mt = s.Mt; Mtdt = s.Mtdt; d_Mt = s.d_Mt; d_Mtdt = s.d_Mtdt;
  V0 = s.V0; Vt = s.Vt; Vtdt = s.Vtdt; d_Vt = s.d_Vt; d_Vtdt = s.d_Vtdt;
  gamma0 = s.gamma0; gammat = s.gammat; gammatdt = s.gammatdt;
  giB_0 = s.giB_0; giB_t = s.giB_t; giB_tdt = s.giB_tdt;
  giH_0 = s.giH_0; giH_t = s.giH_t; giH_tdt = s.giH_tdt;
  dVmoyB_t = s.dVmoyB_t; dVmoyB_tdt = s.dVmoyB_tdt;
  d_giB_t = s.d_giB_t; d_giB_tdt = s.d_giB_tdt; d_giH_t = s.d_giH_t; d_giH_tdt = s.d_giH_tdt;
  gijBB_0 = s.gijBB_0; gijBB_t = s.gijBB_t; gijBB_tdt = s.gijBB_tdt;
  gijHH_0 = s.gijHH_0; gijHH_t = s.gijHH_t; gijHH_tdt = s.gijHH_tdt;
  gradVmoyBB_t = s.gradVmoyBB_t; gradVmoyBB_tdt = s.gradVmoyBB_tdt;
  gradVBB_t = s.gradVBB_t; gradVBB_tdt = s.gradVBB_tdt;
  // Tables of owned tensors: re-created entry by entry.
  CopieTableTenseurs(d_gijBB_t, s.d_gijBB_t);
  CopieTableTenseurs(d_gijBB_tdt, s.d_gijBB_tdt);
  CopieTableTenseurs(d2_gijBB_tdt, s.d2_gijBB_tdt);
  CopieTableTenseurs(d_gijHH_t, s.d_gijHH_t);
  CopieTableTenseurs(d_gijHH_tdt, s.d_gijHH_tdt);
  CopieTableTenseurs(d_gradVmoyBB_t, s.d_gradVmoyBB_t);
  CopieTableTenseurs(d_gradVmoyBB_tdt, s.d_gradVmoyBB_tdt);
  CopieTableTenseurs(d_gradVBB_t, s.d_gradVBB_t);
  CopieTableTenseurs(d_gradVBB_tdt, s.d_gradVBB_tdt);
}

void Met_abstraite::Init_conteneur_de_retour_methode()
{
  ex_impli.Mise_a_jour_grandeur(giB_0.get(), giH_0.get(), giB_t.get(), giH_t.get(), giB_tdt.get(), d_giB_tdt.get(), giH_tdt.get(), d_giH_tdt.get(),
                                gijBB_0.get(), gijHH_0.get(), gijBB_t.get(), gijHH_t.get(), gijBB_tdt.get(), gijHH_tdt.get(),
                                gradVmoyBB_t.get(), gradVmoyBB_tdt.get(), gradVBB_tdt.get(), &d_gijBB_tdt,
                                &d2_gijBB_tdt, &d_gijHH_tdt, &jacobien_tdt, &jacobien_t,
                                &jacobien_0, &d_jacobien_tdt, &d_gradVmoyBB_t,
                                &d_gradVmoyBB_tdt, &d_gradVBB_t, &d_gradVBB_tdt);
  ex_expli.Mise_a_jour_grandeur(giB_0.get(), giH_0.get(), giB_t.get(), giH_t.get(), gijBB_0.get(), gijHH_0.get(), gijBB_t.get(), gijHH_t.get(),
                                gradVmoyBB_t.get(), gradVBB_t.get(), &d_gijBB_t, &jacobien_t, &jacobien_0);
  ex_expli_tdt.Mise_a_jour_grandeur(giB_0.get(), giH_0.get(), giB_t.get(), giH_t.get(), giB_tdt.get(), giH_tdt.get(), gijBB_0.get(),
                                    gijHH_0.get(), gijBB_t.get(), gijHH_t.get(), gijBB_tdt.get(), gijHH_tdt.get(),
                                    gradVmoyBB_t.get(), gradVmoyBB_tdt.get(), gradVBB_tdt.get(), &d_gijBB_tdt,
                                    &jacobien_tdt, &jacobien_t, &jacobien_0);
  ex_gijHH_0_et_giH_0.Mise_a_jour_grandeur(giH_0.get(), gijHH_0.get());
  ex_Dynamiq.Mise_a_jour_grandeur(giB_0.get(), giB_tdt.get(), gijBB_0.get(), gijBB_tdt.get(), &jacobien_tdt, &jacobien_0);
  ex_flambe_lin.Mise_a_jour_grandeur(giB_0.get(), giH_0.get(), giB_t.get(), giH_t.get(), giB_tdt.get(), d_giB_tdt.get(), giH_tdt.get(),
                                     d_giH_tdt.get(), gijBB_0.get(), gijHH_0.get(), gijBB_t.get(), gijHH_t.get(), gijBB_tdt.get(),
                                     gijHH_tdt.get(), gradVmoyBB_t.get(), gradVmoyBB_tdt.get(), gradVBB_tdt.get(),
                                     &d_gijBB_tdt, &d2_gijBB_tdt, &d_gijHH_tdt, &jacobien_tdt,
                                     &jacobien_t, &jacobien_0, &d_jacobien_tdt, &d_gradVmoyBB_t,
                                     &d_gradVmoyBB_tdt, &d_gradVBB_t, &d_gradVBB_tdt);
  umat_cont.Mise_a_jour_grandeur(giB_0.get(), giH_0.get(), giB_t.get(), giH_t.get(), giB_tdt.get(), giH_tdt.get(), gijBB_0.get(), gijHH_0.get(),
                                 gijBB_t.get(), gijHH_t.get(), gijBB_tdt.get(), gijHH_tdt.get(), gradVmoyBB_t.get(),
                                 gradVmoyBB_tdt.get(), gradVBB_tdt.get(), &jacobien_tdt, &jacobien_t,
                                 &jacobien_0);
  ex_InfoImp.Mise_a_jour_grandeur(M0.get(), Mtdt.get(), giB_0.get(), giB_tdt.get(), giH_0.get(), giH_tdt.get(), gijHH_tdt.get(), gijBB_tdt.get(),
                                  gijBB_0.get(), gijHH_0.get());
  ex_InfoExp_t.Mise_a_jour_grandeur(M0.get(), Mt.get(), giB_0.get(), giB_t.get(), giH_0.get(), giH_t.get(), gijHH_t.get(), gijBB_t.get(),
                                    gijBB_0.get(), gijHH_0.get());
  ex_InfoExp_tdt.Mise_a_jour_grandeur(M0.get(), Mtdt.get(), giB_0.get(), giB_tdt.get(), giH_0.get(), giH_tdt.get(), gijHH_tdt.get(),
                                      gijBB_tdt.get(), gijBB_0.get(), gijHH_0.get());
  ex_Info0_t_tdt.Mise_a_jour_grandeur(M0.get(), Mt.get(), Mtdt.get(), giB_0.get(), giB_t.get(), giB_tdt.get(), giH_0.get(), giH_t.get(), giH_tdt.get());
}

// ---------------------------------------------------------------------------- quantity lists

bool Met_abstraite::Existe(Tableau<Enum_variable_metrique>& tab, const Enum_variable_metrique& val)
{
  const int n = tab.Taille();
  if (posi_tab >= n) posi_tab = 1;
  for (int k = posi_tab; k <= n; k++)
    if (tab(k) == val) { posi_tab = k; return true; }
  if (posi_tab > n)
  {
    std::cout << "\n erreur dans posi_tab = " << posi_tab << " \n  bool Met_abstraite::Existe(...";
    Sortie(1);
  }
  for (int k = 1; k < posi_tab; k++)
    if (tab(k) == val) { posi_tab = k; return true; }
  return false;
}

int Met_abstraite::Existe_num(Tableau<Enum_variable_metrique>& tab, const Enum_variable_metrique& val)
{
  const int n = tab.Taille();
  if (posi_tab >= n) posi_tab = 1;
  if (n == 0)
  {
    std::cout << "\n erreur dans posi_tab = " << posi_tab << " \n  int Met_abstraite::Existe(...";
    Sortie(1);
  }
  for (int k = 1; k <= n; k++)
    if (tab(k) == val) { posi_tab = k; return k; }
  return 0;
}

void Met_abstraite::PlusInitVariables(Tableau<Enum_variable_metrique>& tab)
{
  const int n = tab.Taille();
  Tableau<bool> marque(n, false);
  for (int v = iM0; v <= id_gradVBB_tdt; v++)
  {
    const Enum_variable_metrique val = static_cast<Enum_variable_metrique>(v);
    if (Existe(tab, val) && !Existe_conteneur(val))
    {
      Creation(val);
      marque(Existe_num(tab, val)) = true;
    }
  }
  int nb = 0;
  for (int k = 1; k <= n; k++)
    if (marque(k)) nb++;
  int ancien = tab_var.Taille();
  tab_var.Change_taille(ancien + nb);
  for (int k = 1; k <= n; k++)
    if (marque(k)) tab_var(++ancien) = tab(k);
  posi_tab = 1;
  Init_conteneur_de_retour_methode();
}

void Met_abstraite::Dim_NbVec(int dim, int nbvec, DdlElement& tab, int nbnoeud)
{
  if (dim_base == 0) dim_base = dim;
  if (nbvec_base == 0) nbvec_base = nbvec;
  if (tab_ddl.NbDdl() == 0) tab_ddl = tab;
  nomb_noeud = nbnoeud;
}

bool Met_abstraite::Existe_conteneur_acceleration() const
{
  return gamma0 != nullptr && gammat != nullptr && gammatdt != nullptr;
}

// ---------------------------------------------------------------------------- values written back

void Met_abstraite::Recup_grandeur_0(const BaseB& gB, const BaseH& gH, const TenseurBB& gBB,
                                     const TenseurHH& gHH, double J)
{
  ex_expli.Recup_grandeur_0(gB, gH, gBB, gHH, J);
}

void Met_abstraite::Recup_grandeur_0_t(const BaseB& gB0, const BaseH& gH0, const BaseB& gBt,
                                       const BaseH& gHt, const TenseurBB& gBB0,
                                       const TenseurHH& gHH0, const TenseurBB& gBBt,
                                       const TenseurHH& gHHt, const TenseurBB& gradVmoyt,
                                       double Jt, double J0)
{
  // The full record, whatever ex_impli holds after a partial release.
  Impli ex;
  ex.Mise_a_jour_grandeur(giB_0.get(), giH_0.get(), giB_t.get(), giH_t.get(), giB_tdt.get(), d_giB_tdt.get(), giH_tdt.get(), d_giH_tdt.get(),
                          gijBB_0.get(), gijHH_0.get(), gijBB_t.get(), gijHH_t.get(), gijBB_tdt.get(), gijHH_tdt.get(), gradVmoyBB_t.get(),
                          gradVmoyBB_tdt.get(), gradVBB_tdt.get(), &d_gijBB_tdt, &d2_gijBB_tdt, &d_gijHH_tdt,
                          &jacobien_tdt, &jacobien_t, &jacobien_0, &d_jacobien_tdt,
                          &d_gradVmoyBB_t, &d_gradVmoyBB_tdt, &d_gradVBB_t, &d_gradVBB_tdt);
  ex.Recup_grandeur_0_t(gB0, gH0, gBt, gHt, gBB0, gHH0, gBBt, gHHt, gradVmoyt, Jt, J0);
}

void Met_abstraite::Recup_grandeur_0_t(const BaseB& gB0, const BaseH& gH0, const BaseB& gBt,
                                       const BaseH& gHt, const TenseurBB& gBB0,
                                       const TenseurHH& gHH0, const TenseurBB& gBBt,
                                       const TenseurHH& gHHt, double Jt, double J0)
{
  *giB_0 = gB0; *giH_0 = gH0; *giB_t = gBt; *giH_t = gHt;
  *gijBB_0 = gBB0; *gijHH_0 = gHH0; *gijBB_t = gBBt; *gijHH_t = gHHt;
  jacobien_t = Jt; jacobien_0 = J0;
}

// ---------------------------------------------------------------------------- printed form

void Met_abstraite::Affiche() const
{
  std::cout << "\n -- info elements de base de la metrique -- ";
  const BaseB* bB[3] = {giB_0.get(), giB_t.get(), giB_tdt.get()};
  const char* nB[3] = {"\n giB_0: ", "\n giB_t: ", "\n giB_tdt: "};
  for (int k = 0; k < 3; k++)
    if (bB[k] != nullptr) { std::cout << nB[k]; bB[k]->Affiche(); }
  const BaseH* bH[3] = {giH_0.get(), giH_t.get(), giH_tdt.get()};
  const char* nH[3] = {"\n giH_0: ", "\n giH_t: ", "\n giH_tdt: "};
  for (int k = 0; k < 3; k++)
    if (bH[k] != nullptr) { std::cout << nH[k]; bH[k]->Affiche(); }
  const TenseurBB* tB[3] = {gijBB_0.get(), gijBB_t.get(), gijBB_tdt.get()};
  const char* ntB[3] = {"\n gijBB_0: ", "\n gijBB_t: ", "\n gijBB_tdt: "};
  for (int k = 0; k < 3; k++)
    if (tB[k] != nullptr) { std::cout << ntB[k]; tB[k]->Ecriture(std::cout); }
  const TenseurHH* tH[3] = {gijHH_0.get(), gijHH_t.get(), gijHH_tdt.get()};
  const char* ntH[3] = {"\n gijHH_0: ", "\n gijHH_t: ", "\n gijHH_tdt: "};
  for (int k = 0; k < 3; k++)
    if (tH[k] != nullptr) { std::cout << ntH[k]; tH[k]->Ecriture(std::cout); }
  std::cout << "\n jacobien_0= " << jacobien_0 << " jacobien_t= " << jacobien_t
            << " jacobien_tdt= " << jacobien_tdt;
  std::cout << "\n -- fin info elements de metrique --" << std::flush;
}
