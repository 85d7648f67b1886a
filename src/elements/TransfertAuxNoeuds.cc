// Transfers of integration-point values to the nodes of an element.

#include "elements/TransfertAuxNoeuds.h"

#include <cmath>
#include <vector>

#include "elements/DirectionsPrincipales.h"
#include "elements/Element.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Ddl_etendu.h"
#include "enums/EnuTypeQuelParticulier.h"
#include "frame/Verif.h"
#include "nodes/Noeud.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/TypeQuelconque.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

// The quantity e of point p among tenseurs, null when it is not there.
const TypeQuelconque::Grandeur* Tenseur(const Tableau<List_io<TypeQuelconque> >* tenseurs, int p,
                                        EnumTypeQuelconque e)
{
  // Point numbers start at 1. A missing table, or a point past its end, counts as no tensor, so
  // the table may cover fewer points than the element has.
  if (tenseurs == nullptr || p > tenseurs->Taille()) return nullptr;
  for (const TypeQuelconque& q : (*tenseurs)(p))
    if (q.EnuTypeQuelconque().EnumTQ() == e) return q.Const_Grandeur_pointee();
  return nullptr;
}

}  // namespace

// Contributions are added to what the nodes already hold: nothing is zeroed or averaged here, so
// the starting values and any division by the number of contributing elements are up to the
// caller.
void TransfertAuxNoeuds::Ddl_etendus(Element& el, const List_io<Ddl_enum_etendu>& lietendu,
                                     const Tableau<Tableau<double> >& tab_val, int cas)
{
  if (lietendu.empty())
    return;
  // The geometry of the first name serves the whole list, so all the names must share its
  // interpolation and integration points.
  const ElemGeomC0& geom = el.ElementGeometrie(lietendu.front().Enum());
  const ElemGeomC0::ConteneurExtrapolation& ex = geom.ExtrapolationNoeud(cas);
  const int nbne = geom.Nbne();
  Tableau<Noeud*>& noeuds = el.Tab_noeud();
  // k is the rank of the name in lietendu, and so its column in each tab_val(p); both must keep
  // the same order.
  int k = 0;
  for (const Ddl_enum_etendu& nom : lietendu)
  {
    ++k;
    for (int i = 1; i <= nbne; ++i)
    {
      Ddl_etendu& d = noeuds(i)->ModifDdl_etendu(nom);
      const Tableau<int>& indir = ex.indir(i);
      const Tableau<double>& coef = ex.tab(i);
      for (int j = 1; j <= indir.Taille(); ++j)
      {
        // The weights are indexed by point number, not by j: with indir = {2, 4}, j = 2 adds
        // coef(4) * tab_val(4)(k).
        const int p = indir(j);
        d.Valeur() += coef(p) * tab_val(p)(k);
      }
    }
  }
}

void TransfertAuxNoeuds::Grandeurs(Element& el, int nb_pti, const Tableau<List_io<TypeQuelconque> >& tab_liQ,
                                   List_io<TypeQuelconque>& liQ_travail, int cas, const char* lieu,
                                   const Tableau<List_io<TypeQuelconque> >* tenseurs)
{
  const int taille = tab_liQ.Taille();
  if (taille == 0)
    return;
  KV_VERIF(taille == nb_pti, "\n erreur de dimension, la taille de tab_liQ= "
                                 << taille << " n'est pas egale " << " au nombre de pt_d'integ de l'element : "
                                 << nb_pti << lieu << std::endl);
  Tableau<Noeud*>& noeuds = el.Tab_noeud();
  // One iterator per point, walked in step with the first list and the work list; kept
  // between calls so that a warm transfer allocates nothing.
  static std::vector<List_io<TypeQuelconque>::const_iterator> iters;
  iters.resize(static_cast<std::size_t>(taille));
  for (int p = 1; p <= taille; ++p)
    iters[p - 1] = tab_liQ(p).begin();
  // The first point's list drives the walk. The other points' lists and liQ_travail must hold the
  // same quantities in the same order, since entries are matched by position alone.
  const List_io<TypeQuelconque>& premiere = tab_liQ(1);
  auto itw = liQ_travail.begin();
  for (auto itq = premiere.begin(); itq != premiere.end(); ++itq, ++itw)
  {
    // Unlike in Ddl_etendus, the geometry is looked up again for each quantity, so one list may
    // mix several interpolations.
    const ElemGeomC0& geom = el.ElementGeometrie(itq->Enum());
    const ElemGeomC0::ConteneurExtrapolation& ex = geom.ExtrapolationNoeud(cas);
    TypeQuelconque::Grandeur& w = *itw->Grandeur_pointee();
    // an integer is extrapolated in reals and rounded once: scaling it by each weight
    // would truncate every term
    const bool entier = w.Type_enumGrandeurParticuliere() == PARTICULIER_SCALAIRE_ENTIER;
    // principal directions go as the tensor they come from (see DirectionsPrincipales)
    const EnumTypeQuelconque enu = itq->EnuTypeQuelconque().EnumTQ();
    const bool directions = DirectionsPrincipales::Est_direction(enu) &&
                            dynamic_cast<const Tab_Grandeur_Coordonnee*>(itq->Const_Grandeur_pointee()) != nullptr;
    for (int j = 1; j <= geom.Nbne(); ++j)
    {
      TypeQuelconque& cont = noeuds(j)->ModifGrandeur_quelconque(itq->EnuTypeQuelconque());
      TypeQuelconque::Grandeur& g = *cont.Grandeur_pointee();
      const Tableau<int>& indir = ex.indir(j);
      const Tableau<double>& coef = ex.tab(j);
      if (directions)
      {
        auto* lignes = dynamic_cast<Tab_Grandeur_Coordonnee*>(&g);
        if (lignes == nullptr) continue;
        for (int m = 1; m <= indir.Taille(); ++m)
        {
          const int p = indir(m);
          // The type was checked on the first point only; this cast relies on the other points
          // holding the same type at this rank.
          const auto& dir = static_cast<const Tab_Grandeur_Coordonnee&>(*iters[p - 1]->Const_Grandeur_pointee());
          const TypeQuelconque::Grandeur* t = Tenseur(tenseurs, p, DirectionsPrincipales::Tenseur_de(enu));
          // The choice is made point by point: without a tensor, that point's directions are
          // combined by rank instead.
          if (t != nullptr)
            DirectionsPrincipales::Ajoute_tenseur(*lignes, coef(p), *t);
          else
            DirectionsPrincipales::Ajoute_par_rang(*lignes, coef(p), dir);
        }
        continue;
      }
      if (entier)
      {
        // With weights 0.5 and 0.5 on values 3 and 3, the real sum is 3, whereas truncating each
        // 1.5 would give 2.
        double s = 0.;
        for (int m = 1; m <= indir.Taille(); ++m)
        {
          const int p = indir(m);
          s += coef(p) * iters[p - 1]->Const_Grandeur_pointee()->GrandeurNumOrdre(1);
        }
        w.Change_GrandeurNumOrdre(1, std::round(s));
        g += w;
        continue;
      }
      for (int m = 1; m <= indir.Taille(); ++m)
      {
        const int p = indir(m);
        w *= 0.;
        // The scaling is done on the work copy, which leaves the point's own value intact for the
        // next nodes.
        w = *iters[p - 1]->Const_Grandeur_pointee();
        w *= coef(p);
        g += w;
      }
    }
    // Advance only once all nodes are served, since each node reads the same entry of the points'
    // lists.
    for (auto& it : iters)
      ++it;
  }
}
