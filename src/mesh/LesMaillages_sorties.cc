// Quantities at nodes and elements for output: what each mesh can give, containers at the
// nodes, the transfer of element values to them, and the nearest node or element.

#include "mesh/LesMaillages.h"

#include <list>

#include "elements/Element.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "geometry/Coordonnee.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"

namespace {

// Sorts l and merges it into the sorted list total, without repeats.
template <class T>
void Fusionne(List_io<T>& total, List_io<T> l)
{
  l.sort();
  total.merge(l);
  total.unique();
}

// A zero reaction vector of the space dimension, associated with X1.
TypeQuelconque Reaction_nulle()
{
  return TypeQuelconque(VECT_REAC_N, X1, Grandeur_coordonnee(Coordonnee(ParaGlob::Dimension())));
}

// When li asks for the reaction vectors: every node of m lacking one gets a zero one.
void Relie_reactions(const Maillage& m, const List_io<TypeQuelconque>& li)
{
  const TypeQuelconque_enum_etendu id(VECT_REAC_N);
  bool demande = false;
  for (const TypeQuelconque& q : li)
    if (q.EnuTypeQuelconque() == id)
    {
      demande = true;
      break;
    }
  if (!demande)
    return;
  const TypeQuelconque reaction = Reaction_nulle();
  for (int j = 1; j <= m.Nombre_noeud(); ++j)
  {
    Noeud& noe = m.Noeud_mail(j);
    if (!noe.Existe_ici(id))
      noe.AjoutUnTypeQuelconque(reaction);
  }
}

// Entry i: the sorted union of the lists that the first element of each kind of mesh i
// gives through liste.
template <class T, class F>
Tableau<List_io<T> > Par_type_element(const Tableau<Maillage*>& tab, int nb, F liste)
{
  Tableau<List_io<T> > res(nb);
  for (int i = 1; i <= nb; ++i)
  {
    const Maillage& m = *tab(i);
    std::list<Element::Signature> vues;
    for (int j = 1; j <= m.Nombre_element(); ++j)
    {
      const Element& e = m.Element_mail(j);
      const Element::Signature sig = e.Signature_element();
      bool deja = false;
      for (const Element::Signature& s : vues)
        if (s == sig)
        {
          deja = true;
          break;
        }
      if (deja)
        continue;
      vues.push_back(sig);
      Fusionne(res(i), liste(e));
    }
  }
  return res;
}

}  // namespace

Maillage& LesMaillages::Maillage_num(int i, const char* methode) const
{
  KV_VERIF(i >= 1 && i <= nbMaillageTotal, "\n erreur, le maillage " << i << " n'existe pas, il y a "
                                                                     << nbMaillageTotal << " maillage(s) "
                                                                     << "\n LesMaillages::" << methode << "\n");
  return *tabMaillage(i);
}

// ------------------------------------------------------------ lists of quantities

Tableau<List_io<Ddl_enum_etendu> > LesMaillages::Les_type_de_ddl_par_noeud(bool absolue) const
{
  Tableau<List_io<Ddl_enum_etendu> > res(nbMaillageTotal);
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    const Maillage& m = *tabMaillage(i);
    List_io<Enum_ddl> total;
    for (int j = 1; j <= m.Nombre_noeud(); ++j)
      Fusionne(total, m.Noeud_mail(j).Les_type_de_ddl(absolue));
    res(i) = Ddl_enum_etendu::TransfoList_io(total);
    res(i).sort();
    res(i).unique();
  }
  return res;
}

Tableau<List_io<Ddl_enum_etendu> > LesMaillages::Les_type_de_ddl_etendu_par_noeud(bool absolue) const
{
  Tableau<List_io<Ddl_enum_etendu> > res(nbMaillageTotal);
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    const Maillage& m = *tabMaillage(i);
    for (int j = 1; j <= m.Nombre_noeud(); ++j)
      Fusionne(res(i), m.Noeud_mail(j).Les_type_de_ddl_etendu(absolue));
  }
  return res;
}

Tableau<List_io<TypeQuelconque> > LesMaillages::Les_type_de_TypeQuelconque_par_noeud(bool absolue) const
{
  Tableau<List_io<TypeQuelconque> > res(nbMaillageTotal);
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    const Maillage& m = *tabMaillage(i);
    for (int j = 1; j <= m.Nombre_noeud(); ++j)
      Fusionne(res(i), m.Noeud_mail(j).Les_TypeQuelconque(absolue));
    // The reactions can always be brought to the nodes.
    if (m.Nombre_noeud() > 0)
      Fusionne(res(i), List_io<TypeQuelconque>(1, Reaction_nulle()));
  }
  return res;
}

Tableau<List_io<Ddl_enum_etendu> > LesMaillages::Les_type_de_ddl_par_element(bool absolue) const
{
  return Par_type_element<Ddl_enum_etendu>(tabMaillage, nbMaillageTotal, [absolue](const Element& e) {
    return e.Les_type_de_ddl_internes(absolue);
  });
}

Tableau<List_io<TypeQuelconque> > LesMaillages::Les_type_de_donnees_evolues_internes_par_element(bool absolue) const
{
  return Par_type_element<TypeQuelconque>(tabMaillage, nbMaillageTotal, [absolue](const Element& e) {
    return e.Les_type_evolues_internes(absolue);
  });
}

Tableau<List_io<TypeQuelconque> > LesMaillages::Les_type_de_donnees_particulieres_par_element(bool absolue) const
{
  return Par_type_element<TypeQuelconque>(tabMaillage, nbMaillageTotal, [absolue](const Element& e) {
    return e.Les_types_particuliers_internes(absolue);
  });
}

Tableau<List_io<TypeQuelconque> > LesMaillages::Les_type_de_donnees_evolues_internes_par_face_element(
    bool absolue) const
{
  return Par_type_element<TypeQuelconque>(tabMaillage, nbMaillageTotal, [absolue](const Element& e) {
    return e.Les_type_quelconque_de_face(absolue);
  });
}

Tableau<List_io<TypeQuelconque> > LesMaillages::Les_type_de_donnees_evolues_internes_par_arete_element(
    bool absolue) const
{
  return Par_type_element<TypeQuelconque>(tabMaillage, nbMaillageTotal, [absolue](const Element& e) {
    return e.Les_type_quelconque_de_arete(absolue);
  });
}

// ------------------------------------------------------------ containers at the nodes

void LesMaillages::AjoutConteneurAuNoeud(TypeQuelconque& tq)
{
  for (int i = 1; i <= nbMaillageTotal; ++i)
    tabMaillage(i)->AjoutConteneurAuNoeud(tq);
}

void LesMaillages::AjoutConteneurAuNoeud(const List_io<Ddl_enum_etendu>& li)
{
  for (int i = 1; i <= nbMaillageTotal; ++i)
    tabMaillage(i)->AjoutConteneurAuNoeud(li);
}

void LesMaillages::AjoutConteneurAuNoeud(const List_io<Ddl_enum_etendu>& li,
                                         const Tableau<List_io<TypeQuelconque>*>& tab)
{
  for (int i = 1; i <= nbMaillageTotal; ++i)
    tabMaillage(i)->AjoutConteneurAuNoeud(li, tab);
}

void LesMaillages::AjoutConteneurAuNoeud(int i, const List_io<Ddl_enum_etendu>& li,
                                         const Tableau<List_io<TypeQuelconque>*>& tab)
{
  Maillage_num(i, "AjoutConteneurAuNoeud(...").AjoutConteneurAuNoeud(li, tab);
}

void LesMaillages::Intro_Conteneurs_internes_noeud_relier_auto_autres_grandeur(const List_io<TypeQuelconque>& li)
{
  for (int i = 1; i <= nbMaillageTotal; ++i)
    Relie_reactions(*tabMaillage(i), li);
}

void LesMaillages::Intro_Conteneurs_internes_noeud_relier_auto_autres_grandeur(
    const Tableau<List_io<TypeQuelconque> >& tab)
{
  for (int i = 1; i <= nbMaillageTotal; ++i)
    Relie_reactions(*tabMaillage(i), tab(i));
}

void LesMaillages::PassageInterneDansNoeud_composantes_vers_vectorielles()
{
  int dim = ParaGlob::Dimension();
  if (ParaGlob::AxiSymetrie())
    --dim;
  if (dim < 1 || dim > 3)
    return;
  static const Enum_ddl reactions[3] = {R_X1, R_X2, R_X3};
  const TypeQuelconque_enum_etendu id(VECT_REAC_N);
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    const Maillage& m = *tabMaillage(i);
    for (int j = 1; j <= m.Nombre_noeud(); ++j)
    {
      Noeud& noe = m.Noeud_mail(j);
      if (!noe.Existe_ici(id) || !noe.Existe_ici(R_X1))
        continue;
      TypeQuelconque::Grandeur& g = *noe.ModifGrandeur_quelconque(id).Grandeur_pointee();
      for (int k = 1; k <= dim; ++k)
        g.Change_GrandeurNumOrdre(k, noe.Valeur_tdt(reactions[k - 1]));
    }
  }
}

// ------------------------------------------------------------ transfer protocol

void LesMaillages::InitUpdateAuNoeud(const List_io<Ddl_enum_etendu>& li, const Tableau<List_io<TypeQuelconque>*>& tab,
                                     int cas)
{
  for (int i = 1; i <= nbMaillageTotal; ++i)
    tabMaillage(i)->InitUpdateAuNoeud(li, tab, cas);
}

void LesMaillages::InitUpdateAuNoeud(int i, const List_io<Ddl_enum_etendu>& li,
                                     const Tableau<List_io<TypeQuelconque>*>& tab, int cas)
{
  Maillage_num(i, "InitUpdateAuNoeud(...").InitUpdateAuNoeud(li, tab, cas);
}

void LesMaillages::TransfertPtIntegAuNoeud(int i, Element& e, const List_io<Ddl_enum_etendu>& li,
                                           const Tableau<Tableau<double> >& val, int cas)
{
  Maillage_num(i, "TransfertPtIntegAuNoeud(...").TransfertPtIntegAuNoeud(e, li, val, cas);
}

void LesMaillages::TransfertPtIntegAuNoeud(int i, Element& e, const Tableau<List_io<TypeQuelconque> >& val,
                                           List_io<TypeQuelconque>& li, int cas)
{
  Maillage_num(i, "TransfertPtIntegAuNoeud(...").TransfertPtIntegAuNoeud(e, val, li, cas);
}

void LesMaillages::Accumul_aux_noeuds(int i, const List_io<Ddl_enum_etendu>& li, List_io<TypeQuelconque>& ltq,
                                      int cas)
{
  Maillage_num(i, "Accumul_aux_noeuds(...").Accumul_aux_noeuds(li, ltq, cas);
}

void LesMaillages::FinTransfertPtIntegAuNoeud(const List_io<Ddl_enum_etendu>& li,
                                              const Tableau<List_io<TypeQuelconque>*>& tab, int cas)
{
  for (int i = 1; i <= nbMaillageTotal; ++i)
    tabMaillage(i)->FinTransfertPtIntegAuNoeud(li, tab, cas);
}

void LesMaillages::FinTransfertPtIntegAuNoeud(int i, const List_io<Ddl_enum_etendu>& li,
                                              const Tableau<List_io<TypeQuelconque>*>& tab, int cas)
{
  Maillage_num(i, "FinTransfertPtIntegAuNoeud(...").FinTransfertPtIntegAuNoeud(li, tab, cas);
}

void LesMaillages::InitUpdateAuNoeud(const Ddl_enum_etendu& d)
{
  for (int i = 1; i <= nbMaillageTotal; ++i)
    tabMaillage(i)->InitUpdateAuNoeud(d);
}

void LesMaillages::MoyenneCompteurAuNoeud(const Ddl_enum_etendu& d)
{
  for (int i = 1; i <= nbMaillageTotal; ++i)
    tabMaillage(i)->MoyenneCompteurAuNoeud(d);
}

// ------------------------------------------------------------ nearest node or element

int LesMaillages::Noeud_le_plus_proche_0(const Coordonnee& M, int i) const
{
  return Maillage_num(i, "Noeud_le_plus_proche_0(...").Noeud_le_plus_proche_0(M);
}

int LesMaillages::Noeud_le_plus_proche_t(const Coordonnee& M, int i) const
{
  return Maillage_num(i, "Noeud_le_plus_proche_t(...").Noeud_le_plus_proche_t(M);
}

int LesMaillages::Noeud_le_plus_proche_tdt(const Coordonnee& M, int i) const
{
  return Maillage_num(i, "Noeud_le_plus_proche_tdt(...").Noeud_le_plus_proche_tdt(M);
}

Maillage::NBelemEtptInteg LesMaillages::Element_le_plus_proche(Enum_dure temps, const List_io<Ddl_enum_etendu>& li,
                                                               const Coordonnee& M, int i)
{
  return Maillage_num(i, "Element_le_plus_proche(...").Element_le_plus_proche(temps, li, M);
}
