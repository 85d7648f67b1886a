// Iso-value order for Gmsh: groups of integration points and the transfer of point and
// element values to the nodes, averaged over the elements that share a node.

#include <algorithm>
#include <iostream>
#include <vector>

#include "elements/Element.h"
#include "enums/Enum_ddl.h"
#include "enums/Enum_dure.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_interpol.h"
#include "mesh/LesMaillages.h"
#include "output/gmsh/Isovaleurs_Gmsh.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

// A sub-mesh: the elements of one kind of a mesh, in their order in the mesh.
struct SousMaillage
{
  std::string nom;
  std::vector<int> elements;
};

// Sub-meshes of mesh n, one per element kind, in the order in which the kinds appear (as
// the initial-mesh order splits them); named after the mesh and the kind's rank.
std::vector<SousMaillage> SousMaillages(const LesMaillages& lesMail, int n)
{
  std::vector<SousMaillage> res;
  std::vector<Element::Signature> sigs;
  const int nbe = lesMail.Nombre_element(n);
  for (int e = 1; e <= nbe; ++e)
  {
    const Element::Signature sig = lesMail.Element_LesMaille_const(n, e).Signature_element();
    std::size_t k = 0;
    while (k < sigs.size() && sigs[k] != sig) ++k;
    if (k == sigs.size())
    {
      sigs.push_back(sig);
      res.push_back(SousMaillage{lesMail.NomMaillage(n) + "_" + std::to_string(sigs.size()), {}});
    }
    res[k].elements.push_back(e);
  }
  return res;
}

template <class T>
void AjoutUniqueTransfert(List_io<T>& li, const T& x)
{
  if (std::find(li.begin(), li.end(), x) == li.end()) li.push_back(x);
}

}  // namespace

Tableau<double> Isovaleurs_Gmsh::ValeursAuPtInteg(Element& e, bool absolue_, const List_io<Ddl_enum_etendu>& li,
                                                  int p)
{
  return e.Valeur_a_diff_temps(absolue_, TEMPS_tdt, li, p);
}

void Isovaleurs_Gmsh::ExeOrdrePremierIncrement(const Tableau<int>& tab_mail, LesMaillages* lesMail_)
{
  const int nbmail = tab_mail.Taille();
  tab_P_gauss.Change_taille(nbmail);
  liste_P_gauss.clear();
  map_gauss_ddl.clear();
  map_gauss_evoluee.clear();
  map_gauss_parti.clear();
  for (int i = 1; i <= nbmail; ++i)
  {
    const int n = tab_mail(i);
    // dof families of the chosen quantities, in order of first appearance
    std::vector<Enum_ddl> familles;
    auto ajoute = [&familles](Enum_ddl e) {
      const Enum_ddl f = PremierDdlFamille(e);
      if (std::find(familles.begin(), familles.end(), f) == familles.end()) familles.push_back(f);
    };
    for (const Ddl_enum_etendu& d : tabelement_type_ddl_retenu(n)) ajoute(d.Enum());
    for (const TypeQuelconque& q : tabelement_evoluee_retenu(n)) ajoute(q.Enum());
    for (const TypeQuelconque& q : tabelement_typeParti_retenu(n)) ajoute(q.Enum());

    const std::vector<SousMaillage> sous = SousMaillages(*lesMail_, n);
    tab_P_gauss(i).Change_taille(static_cast<int>(sous.size()));
    for (std::size_t j = 0; j < sous.size(); ++j)
    {
      Tableau<P_gauss>& groupes = tab_P_gauss(i)(static_cast<int>(j) + 1);
      groupes.Change_taille(0);
      // group of each family in this sub-mesh
      std::vector<P_gauss> par_famille(static_cast<std::size_t>(NbEnum_ddl()) + 1);
      const Element& premier = lesMail_->Element_LesMaille_const(n, sous[j].elements.front());
      for (std::size_t k = 0; k < familles.size(); ++k)
      {
        const Enum_ddl f = familles[k];
        const ElemGeomC0& R = premier.ElementGeometrie(f);
        P_gauss cle(&R, "", f, n);
        auto it = std::find(liste_P_gauss.begin(), liste_P_gauss.end(), cle);
        if (it != liste_P_gauss.end())
          cle.nom = it->nom;
        else
          cle.nom = "gr_ptInteg_:" + sous[j].nom + "_nbddl_" + std::to_string(k + 1) + "_m_" + std::to_string(n) +
                    "_" + std::to_string(static_cast<int>(R.TypeGeometrie())) +
                    std::to_string(static_cast<int>(R.TypeInterpolation())) + std::to_string(R.Nbi());
        liste_P_gauss.push_front(cle);
        par_famille[static_cast<std::size_t>(f)] = cle;
        if (!groupes.Contient(cle))
        {
          groupes.Change_taille(groupes.Taille() + 1);
          groupes(groupes.Taille()) = cle;
        }
      }
      for (const Ddl_enum_etendu& d : tabelement_type_ddl_retenu(n))
        AjoutUniqueTransfert(map_gauss_ddl[par_famille[static_cast<std::size_t>(PremierDdlFamille(d.Enum()))].nom], d);
      for (const TypeQuelconque& q : tabelement_evoluee_retenu(n))
        AjoutUniqueTransfert(map_gauss_evoluee[par_famille[static_cast<std::size_t>(PremierDdlFamille(q.Enum()))].nom], q);
      for (const TypeQuelconque& q : tabelement_typeParti_retenu(n))
        AjoutUniqueTransfert(map_gauss_parti[par_famille[static_cast<std::size_t>(PremierDdlFamille(q.Enum()))].nom], q);
    }
  }
  // per-point copies of the typed lists (value storage)
  map_gauss_tab_evoluee.clear();
  map_gauss_tab_parti.clear();
  for (int i = 1; i <= tab_P_gauss.Taille(); ++i)
    for (int j = 1; j <= tab_P_gauss(i).Taille(); ++j)
      for (int g = 1; g <= tab_P_gauss(i)(j).Taille(); ++g)
      {
        const P_gauss& pg = tab_P_gauss(i)(j)(g);
        const int nbi = pg.elemgeom->Nbi();
        auto ie = map_gauss_evoluee.find(pg.nom);
        if (ie != map_gauss_evoluee.end() && !ie->second.empty())
          map_gauss_tab_evoluee[pg.nom] = Tableau<List_io<TypeQuelconque> >(nbi, ie->second);
        auto ip = map_gauss_parti.find(pg.nom);
        if (ip != map_gauss_parti.end() && !ip->second.empty())
          map_gauss_tab_parti[pg.nom] = Tableau<List_io<TypeQuelconque> >(nbi, ip->second);
      }
}

void Isovaleurs_Gmsh::InitPremierIncrExecutionTransfertAuxNoeuds()
{
  if (lesMail == nullptr) return;
  for (int i = 1; i <= lesMail->NbMaillage(); ++i)
    lesMail->AjoutConteneurAuNoeud(i, glob_elem_ddl_retenu, tab_quelconque_elem);
}

void Isovaleurs_Gmsh::CalculAuxPtInteg(const Tableau<int>& tab_mail, LesMaillages* lesMail_)
{
  // The groups belong to the chosen meshes they were built for: built again when the
  // chosen meshes have changed since.
  bool a_jour = tab_P_gauss.Taille() == tab_mail.Taille();
  for (int i = 1; a_jour && i <= tab_mail.Taille(); ++i)
  {
    a_jour = tab_P_gauss(i).Taille() == static_cast<int>(SousMaillages(*lesMail_, tab_mail(i)).size());
    for (int j = 1; a_jour && j <= tab_P_gauss(i).Taille(); ++j)
      for (int g = 1; g <= tab_P_gauss(i)(j).Taille(); ++g)
        if (tab_P_gauss(i)(j)(g).num_maillage != tab_mail(i)) a_jour = false;
  }
  if (!a_jour) ExeOrdrePremierIncrement(tab_mail, lesMail_);

  lesMail_->InitUpdateAuNoeud(glob_elem_ddl_retenu, tab_quelconque_elem, cas_transfert);
  const int nbmail = tab_mail.Taille();
  for (int i = 1; i <= nbmail; ++i)
  {
    const int n = tab_mail(i);
    const std::vector<SousMaillage> sous = SousMaillages(*lesMail_, n);
    const int nbsous = static_cast<int>(sous.size());
    for (int j = 1; j <= nbsous; ++j)
    {
      const Tableau<P_gauss>& groupes = tab_P_gauss(i)(j);
      for (int g = 1; g <= groupes.Taille(); ++g)
      {
        const P_gauss& pg = groupes(g);
        const int nbi = pg.elemgeom->Nbi();
        auto id = map_gauss_ddl.find(pg.nom);
        const List_io<Ddl_enum_etendu>* li_ddl =
            (id != map_gauss_ddl.end() && !id->second.empty()) ? &id->second : nullptr;
        auto ie = map_gauss_evoluee.find(pg.nom);
        auto ite = map_gauss_tab_evoluee.find(pg.nom);
        const bool avec_evoluee = ie != map_gauss_evoluee.end() && ite != map_gauss_tab_evoluee.end();
        auto ip = map_gauss_parti.find(pg.nom);
        auto itp = map_gauss_tab_parti.find(pg.nom);
        const bool avec_parti = ip != map_gauss_parti.end() && itp != map_gauss_tab_parti.end();
        if (li_ddl == nullptr && !avec_evoluee && !avec_parti) continue;
        Tableau<Tableau<double> > val(li_ddl != nullptr ? nbi : 0);
        for (int e : sous[static_cast<std::size_t>(j - 1)].elements)
        {
          Element& el = lesMail_->Element_LesMaille(n, e);
          for (int p = 1; p <= nbi; ++p)
          {
            if (li_ddl != nullptr) val(p) = ValeursAuPtInteg(el, absolue, *li_ddl, p);
            // evolved quantities are always computed in the absolute frame
            if (avec_evoluee) el.ValTensorielle_a_diff_temps(true, TEMPS_tdt, ite->second(p), p);
            if (avec_parti) el.Grandeur_particuliere(absolue, itp->second(p), p);
          }
          if (li_ddl != nullptr) lesMail_->TransfertPtIntegAuNoeud(n, el, *li_ddl, val, cas_transfert);
          if (avec_evoluee) lesMail_->TransfertPtIntegAuNoeud(n, el, ite->second, ie->second, cas_transfert);
          if (avec_parti) lesMail_->TransfertPtIntegAuNoeud(n, el, itp->second, ip->second, cas_transfert);
        }
      }
    }
  }
  lesMail_->FinTransfertPtIntegAuNoeud(glob_elem_ddl_retenu, tab_quelconque_elem, cas_transfert);
}

void Isovaleurs_Gmsh::CalculAuxElemAuxNoeuds(const Tableau<int>& tab_mail, LesMaillages* lesMail_)
{
  const int nbmail = tab_mail.Taille();
  for (int i = 1; i <= nbmail; ++i)
  {
    const int m = tab_mail(i);
    Tableau<List_io<TypeQuelconque>*> tab(1, &tab_evoluee_transfert_retenu(m));
    lesMail_->InitUpdateAuNoeud(m, tab_ddlEtendu_transfert_retenu(m), tab, cas_transfert);
  }
  for (int i = 1; i <= nbmail; ++i)
  {
    const int m = tab_mail(i);
    lesMail_->Accumul_aux_noeuds(m, tab_ddlEtendu_transfert_retenu(m), tab_evoluee_transfert_retenu(m), cas_transfert);
  }
  for (int i = 1; i <= nbmail; ++i)
  {
    const int m = tab_mail(i);
    Tableau<List_io<TypeQuelconque>*> tab(1, &tab_evoluee_transfert_retenu(m));
    lesMail_->FinTransfertPtIntegAuNoeud(m, tab_ddlEtendu_transfert_retenu(m), tab, cas_transfert);
  }
}

void Isovaleurs_Gmsh::Passage_grandeursDisponiblesAuxNoeuds_elementsVersNoeuds()
{
  const int n = tabelement_type_ddl.Taille();
  tabnoeud_type_ddlEtendu.Change_taille(n);
  tab_ddlEtendu_transfert.Change_taille(n);
  tabnoeud_evoluee.Change_taille(n);
  tab_evoluee_transfert.Change_taille(n);
  tabelement_evoluee.Change_taille(n);
  tabelement_typeParti.Change_taille(n);
  for (int m = 1; m <= n; ++m)
  {
    List_io<Ddl_enum_etendu>& li = tabelement_type_ddl(m);
    for (auto it = li.begin(); it != li.end();)
    {
      if (Meme_famille(it->Enum(), X1) || it->Nom() == "pression_ext")
      {
        tabnoeud_type_ddlEtendu(m).push_back(*it);
        tab_ddlEtendu_transfert(m).push_back(*it);
        it = li.erase(it);
      }
      else
        ++it;
    }
    for (List_io<TypeQuelconque>* lq : {&tabelement_evoluee(m), &tabelement_typeParti(m)})
      for (auto it = lq->begin(); it != lq->end();)
      {
        if (Meme_famille(it->Enum(), X1))
        {
          tabnoeud_evoluee(m).push_back(*it);
          tab_evoluee_transfert(m).push_back(*it);
          it = lq->erase(it);
        }
        else
          ++it;
      }
    for (List_io<Ddl_enum_etendu>* l : {&tabnoeud_type_ddlEtendu(m), &tab_ddlEtendu_transfert(m)})
    {
      l->sort();
      l->unique();
    }
    for (List_io<TypeQuelconque>* l : {&tabnoeud_evoluee(m), &tab_evoluee_transfert(m)})
    {
      l->sort();
      l->unique();
    }
  }
}

void Isovaleurs_Gmsh::Passage_grandeursRetenuesAuxNoeuds_elementsVersNoeuds()
{
  const int n = tabnoeud_evoluee_retenu.Taille();
  tab_ddlEtendu_transfert_retenu.Change_taille(n);
  tab_evoluee_transfert_retenu.Change_taille(n);
  tab_ddlEtendu_transfert.Change_taille(n);
  tab_evoluee_transfert.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    tabnoeud_evoluee_retenu(i).sort();
    tabnoeud_evoluee_retenu(i).unique();
    List_io<Ddl_enum_etendu>& dr = tab_ddlEtendu_transfert_retenu(i);
    dr.clear();
    for (const Ddl_enum_etendu& d : tabnoeud_type_ddlEtendu_retenu(i))
      if (std::find(tab_ddlEtendu_transfert(i).begin(), tab_ddlEtendu_transfert(i).end(), d) !=
          tab_ddlEtendu_transfert(i).end())
        dr.push_back(d);
    dr.sort();
    dr.unique();
    List_io<TypeQuelconque>& qr = tab_evoluee_transfert_retenu(i);
    qr.clear();
    for (const TypeQuelconque& q : tabnoeud_evoluee_retenu(i))
      if (std::find(tab_evoluee_transfert(i).begin(), tab_evoluee_transfert(i).end(), q) !=
          tab_evoluee_transfert(i).end())
        qr.push_back(q);
    qr.sort();
    qr.unique();
    if (lesMail != nullptr && i <= lesMail->NbMaillage())
    {
      List_io<TypeQuelconque> vide;
      Tableau<List_io<TypeQuelconque>*> tab(2, nullptr);
      tab(1) = &tabnoeud_evoluee_retenu(i);
      tab(2) = &vide;
      lesMail->AjoutConteneurAuNoeud(i, tabnoeud_type_ddlEtendu_retenu(i), tab);
    }
  }
}
