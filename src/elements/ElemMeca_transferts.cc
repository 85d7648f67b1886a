// Transfer of integration-point values to the containers of the element's nodes, by the
// extrapolation of the reference element: each node container is reached once per call
// (one counted contribution), the mesh divides by the count afterwards.

#include <iostream>
#include <vector>

#include "elements/ElemMeca.h"
#include "elements/LesPtIntegMecaInterne.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Ddl_etendu.h"
#include "enums/Enum_PiPoCo.h"
#include "frame/Verif.h"
#include "mesh/Noeud.h"
#include "quantities/TypeQuelconque.h"
#include "reference_elements/ElemGeomC0.h"

void ElemMeca::TransfertAjoutAuNoeuds(const List_io<Ddl_enum_etendu>& lietendu,
                                      const Tableau<Tableau<double> >& tab_val, int cas)
{
  if (lietendu.empty())
    return;
  // Every family of a mechanical element has the element's own reference element.
  const ElemGeomC0& geom = ElementGeometrie(lietendu.front().Enum());
  const ElemGeomC0::ConteneurExtrapolation& ex = geom.ExtrapolationNoeud(cas);
  const int nbne = geom.Nbne();
  int k = 0;
  for (const Ddl_enum_etendu& nom : lietendu)
  {
    ++k;
    for (int i = 1; i <= nbne; ++i)
    {
      Ddl_etendu& d = tab_noeud(i)->ModifDdl_etendu(nom);
      const Tableau<int>& indir = ex.indir(i);
      const Tableau<double>& coef = ex.tab(i);
      for (int j = 1; j <= indir.Taille(); ++j)
      {
        const int p = indir(j);
        d.Valeur() += coef(p) * tab_val(p)(k);
      }
    }
  }
}

void ElemMeca::TransfertAjoutAuNoeuds(const Tableau<List_io<TypeQuelconque> >& tab_liQ,
                                      List_io<TypeQuelconque>& liQ_travail, int cas)
{
  const Enum_PiPoCo pipoco = PoutrePlaqueCoque();
  const int nb_pti = (pipoco == PLAQUE || pipoco == COQUE)
                         ? NbPtIntegSurface(SIG11)
                         : (lesPtIntegMeca != nullptr ? lesPtIntegMeca->NbPti() : 0);
  const int taille = tab_liQ.Taille();
  if (taille == 0)
    return;
  KV_VERIF(taille == nb_pti, "\n erreur de dimension, la taille de tab_liQ= "
                                 << taille << " n'est pas egale " << " au nombre de pt_d'integ de l'element : "
                                 << nb_pti << "\n ElemMeca::TransfertAjoutAuNoeuds(... " << std::endl);
  // One iterator per point, walked in step with the first list and the work list; kept
  // between calls so that a warm transfer allocates nothing.
  static std::vector<List_io<TypeQuelconque>::const_iterator> iters;
  iters.resize(static_cast<std::size_t>(taille));
  for (int p = 1; p <= taille; ++p)
    iters[p - 1] = tab_liQ(p).begin();
  const List_io<TypeQuelconque>& premiere = tab_liQ(1);
  auto itw = liQ_travail.begin();
  for (auto itq = premiere.begin(); itq != premiere.end(); ++itq, ++itw)
  {
    const ElemGeomC0& geom = ElementGeometrie(itq->Enum());
    const ElemGeomC0::ConteneurExtrapolation& ex = geom.ExtrapolationNoeud(cas);
    TypeQuelconque::Grandeur& w = *itw->Grandeur_pointee();
    for (int j = 1; j <= geom.Nbne(); ++j)
    {
      TypeQuelconque& cont = tab_noeud(j)->ModifGrandeur_quelconque(itq->EnuTypeQuelconque());
      TypeQuelconque::Grandeur& g = *cont.Grandeur_pointee();
      const Tableau<int>& indir = ex.indir(j);
      const Tableau<double>& coef = ex.tab(j);
      for (int m = 1; m <= indir.Taille(); ++m)
      {
        const int p = indir(m);
        w *= 0.;
        w = *iters[p - 1]->Const_Grandeur_pointee();
        w *= coef(p);
        g += w;
      }
    }
    for (auto& it : iters)
      ++it;
  }
}

void ElemMeca::Accumul_aux_noeuds(const List_io<Ddl_enum_etendu>&, List_io<TypeQuelconque>& liQ, int)
{
  KV_VERIF(lesChargesExt == nullptr, "\n *** report des chargements aux noeuds : non disponible dans cette version "
                                         << "\n ElemMeca::Accumul_aux_noeuds(....\n");
  for (const TypeQuelconque& q : liQ)
  {
    switch (q.EnuTypeQuelconque().EnumTQ())
    {
      // Loads the element records: nothing recorded, nothing carried.
      case VECT_PRESSION:
      case VECT_FORCE_VOLUM:
      case VECT_DIR_FIXE:
      case VECT_SURF_SUIV:
      case VECT_HYDRODYNA_Fn:
      case VECT_HYDRODYNA_Ft:
      case VECT_HYDRODYNA_T:
      case VECT_LINE:
      case VECT_LINE_SUIV:
        break;
      default:
        std::cout << "\n cas de grandeur actuellement non traité "
                  << "\n pas de grandeur " << q.EnuTypeQuelconque().NomPlein() << "  dans l'element "
                  << "\n ou cas non implante pour l'instant"
                  << "\n ElemMeca::Accumul_aux_noeuds(....";
        break;
    }
  }
}
