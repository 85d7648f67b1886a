// Transfer of integration-point values to the containers of the element's nodes, by the
// extrapolation of the reference element: each node container is reached once per call
// (one counted contribution), the mesh divides by the count afterwards.

#include <cmath>
#include <iostream>
#include <vector>

#include "elements/DirectionsPrincipales.h"
#include "elements/ElemMeca.h"
#include "points/LesPtIntegMecaInterne.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Ddl_etendu.h"
#include "enums/EnuTypeQuelParticulier.h"
#include "enums/Enum_PiPoCo.h"
#include "boundary/ElFrontiere.h"
#include "elements/LesChargeExtSurElement.h"
#include "elements/TransfertAuxNoeuds.h"
#include "frame/ParaGlob.h"
#include "quantities/Grandeur_geometrie.h"
#include "frame/Verif.h"
#include "nodes/Noeud.h"
#include "quantities/TypeQuelconque.h"
#include "reference_elements/ElemGeomC0.h"

void ElemMeca::TransfertAjoutAuNoeuds(const List_io<Ddl_enum_etendu>& lietendu,
                                      const Tableau<Tableau<double> >& tab_val, int cas)
{
  TransfertAuxNoeuds::Ddl_etendus(*this, lietendu, tab_val, cas);
}

void ElemMeca::TransfertAjoutAuNoeuds(const Tableau<List_io<TypeQuelconque> >& tab_liQ,
                                      List_io<TypeQuelconque>& liQ_travail, int cas)
{
  const Enum_PiPoCo pipoco = PoutrePlaqueCoque();
  const int nb_pti = (pipoco == PLAQUE || pipoco == COQUE)
                         ? NbPtIntegSurface(SIG11)
                         : (lesPtIntegMeca != nullptr ? lesPtIntegMeca->NbPti() : 0);
  // the tensors of the principal directions at every point, so that each point gives the
  // nodes its tensor; their containers are those the element offers (3 x 3 in dimension 2
  // when its law holds a component across the plane)
  std::vector<EnumTypeQuelconque> genres;
  if (tab_liQ.Taille() > 0)
    for (const TypeQuelconque& q : tab_liQ(1))
      if (DirectionsPrincipales::Est_direction(q.EnuTypeQuelconque().EnumTQ()))
        genres.push_back(DirectionsPrincipales::Tenseur_de(q.EnuTypeQuelconque().EnumTQ()));
  if (genres.empty() || nb_pti != tab_liQ.Taille())
  {
    TransfertAuxNoeuds::Grandeurs(*this, nb_pti, tab_liQ, liQ_travail, cas, "\n ElemMeca::TransfertAjoutAuNoeuds(... ");
    return;
  }
  const List_io<TypeQuelconque> offre = Les_type_evolues_internes(true);
  List_io<TypeQuelconque> liste;
  for (EnumTypeQuelconque e : genres)
    for (const TypeQuelconque& q : offre)
      if (q.EnuTypeQuelconque().EnumTQ() == e)
      {
        liste.push_back(q);
        break;
      }
  Tableau<List_io<TypeQuelconque> > tenseurs(nb_pti, liste);
  for (int p = 1; p <= nb_pti; ++p) ValTensorielle_a_diff_temps(true, TEMPS_tdt, tenseurs(p), p);
  TransfertAuxNoeuds::Grandeurs(*this, nb_pti, tab_liQ, liQ_travail, cas, "\n ElemMeca::TransfertAjoutAuNoeuds(... ",
                                &tenseurs);
}

namespace {

// Adds to the containers of the nodes of one entity (reference element geom, nodes noeuds)
// the extrapolation of the point values valeur(p), p = 1..nb; acces(noeud) gives the
// node's container (one counted access per node).
template <class Acces, class Valeur, class Ajout>
void Porte_aux_noeuds(const ElemGeomC0& geom, const Tableau<Noeud*>& noeuds, int cas, int nb, Acces acces,
                      Valeur valeur, Ajout ajout)
{
  const ElemGeomC0::ConteneurExtrapolation& ex = geom.ExtrapolationNoeud(cas);
  for (int j = 1; j <= noeuds.Taille() && j <= ex.indir.Taille(); ++j)
  {
    auto& cont = acces(*noeuds(j));
    const Tableau<int>& indir = ex.indir(j);
    const Tableau<double>& coef = ex.tab(j);
    for (int m = 1; m <= indir.Taille(); ++m)
    {
      const int p = indir(m);
      if (p <= nb) ajout(cont, coef(p), valeur(p));
    }
  }
}

}  // namespace

void ElemMeca::Accumul_aux_noeuds(const List_io<Ddl_enum_etendu>& lietendu, List_io<TypeQuelconque>& liQ, int cas)
{
  // without a record nothing is carried, but a quantity that is no load is still reported
  static const LesChargeExtSurElement vide;
  const LesChargeExtSurElement& ch = (lesChargesExt != nullptr) ? *lesChargesExt : vide;
  const bool axi = ParaGlob::AxiSymetrie();
  // frontier of face n (axisymmetric: edge n), of edge n (axisymmetric: point n)
  auto frontiere_face = [&](int n) -> ElFrontiere* {
    const int i = axi ? posi_tab_front_lin + n : n;
    return (i >= 1 && i <= tabb.Taille()) ? tabb(i) : nullptr;
  };
  auto frontiere_arete = [&](int n) -> ElFrontiere* {
    const int i = axi ? posi_tab_front_point + n : posi_tab_front_lin + n;
    return (i >= 1 && i <= tabb.Taille()) ? tabb(i) : nullptr;
  };
  auto ajout_coor = [](TypeQuelconque::Grandeur& g, double c, const Coordonnee& v) {
    if (auto* gc = dynamic_cast<Grandeur_coordonnee*>(&g))
    {
      Coordonnee& x = gc->ConteneurCoordonnee();
      if (x.Dimension() != v.Dimension()) x.Change_dim(v.Dimension());
      for (int k = 1; k <= v.Dimension(); ++k) x(k) += c * v(k);
    }
  };

  // 1. the scalar external pressure
  const int pos_pression = Ddl_enum_etendu(std::string("pression_ext")).Position();
  for (const Ddl_enum_etendu& nom : lietendu)
  {
    if (nom.Position() != pos_pression || ch.LesPressionsExternes() == nullptr) continue;
    const Tableau<Tableau<Pression_appliquee> >& t = *ch.LesPressionsExternes();
    for (int n = 1; n <= t.Taille(); ++n)
    {
      const Tableau<Pression_appliquee>& pts = t(n);
      ElFrontiere* fr = frontiere_face(n);
      if (pts.Taille() == 0 || fr == nullptr) continue;
      Porte_aux_noeuds(
          fr->ElementGeometrique(), fr->TabNoeud_const(), cas, pts.Taille(),
          [&nom](Noeud& no) -> Ddl_etendu& { return no.ModifDdl_etendu(nom); },
          [&pts](int p) { return pts(p).press; }, [](Ddl_etendu& d, double c, double v) { d.Valeur() += c * v; });
    }
  }

  // 2. the load vectors
  for (TypeQuelconque& q : liQ)
  {
    const TypeQuelconque_enum_etendu& id = q.EnuTypeQuelconque();
    auto acces = [&id](Noeud& no) -> TypeQuelconque::Grandeur& { return *no.ModifGrandeur_quelconque(id).Grandeur_pointee(); };
    // one entity's vectors by face (or edge) number
    auto par_entite = [&](const auto* table, bool arete, auto vecteur) {
      if (table == nullptr) return;
      for (int n = 1; n <= table->Taille(); ++n)
      {
        const auto& pts = (*table)(n);
        ElFrontiere* fr = arete ? frontiere_arete(n) : frontiere_face(n);
        if (pts.Taille() == 0 || fr == nullptr) continue;
        Porte_aux_noeuds(fr->ElementGeometrique(), fr->TabNoeud_const(), cas, pts.Taille(), acces,
                         [&](int p) -> const Coordonnee& { return vecteur(pts(p)); }, ajout_coor);
      }
    };
    auto coor = [](const Coordonnee& c) -> const Coordonnee& { return c; };
    switch (id.EnumTQ())
    {
      case VECT_PRESSION:
        par_entite(ch.LesPressionsExternes(), false, [](const Pression_appliquee& a) -> const Coordonnee& { return a.P; });
        break;
      case VECT_FORCE_VOLUM:
        if (ch.Force_volume() != nullptr && ch.Force_volume()->Taille() > 0)
        {
          const Tableau<Coordonnee>& f = *ch.Force_volume();
          Porte_aux_noeuds(ElementGeometrie(X1), tab_noeud, cas, f.Taille(), acces,
                           [&f](int p) -> const Coordonnee& { return f(p); }, ajout_coor);
        }
        break;
      case VECT_DIR_FIXE: par_entite(ch.LesEffortsDirFixe(), false, coor); break;
      case VECT_SURF_SUIV: par_entite(ch.LesPressDir(), false, coor); break;
      case VECT_HYDRODYNA_Fn:
        par_entite(ch.LesHydroDyna(), false, [](const Force_hydroDyna& a) -> const Coordonnee& { return a.F_n; });
        break;
      case VECT_HYDRODYNA_Ft:
        par_entite(ch.LesHydroDyna(), false, [](const Force_hydroDyna& a) -> const Coordonnee& { return a.F_t; });
        break;
      case VECT_HYDRODYNA_T:
        par_entite(ch.LesHydroDyna(), false, [](const Force_hydroDyna& a) -> const Coordonnee& { return a.T; });
        break;
      case VECT_LINE: par_entite(ch.LesLineique(), true, coor); break;
      case VECT_LINE_SUIV: par_entite(ch.LesLineiqueSuiveuse(), true, coor); break;
      default:
        std::cout << "\n cas de grandeur actuellement non traité "
                  << "\n pas de grandeur " << id.NomPlein() << "  dans l'element "
                  << "\n ou cas non implante pour l'instant"
                  << "\n ElemMeca::Accumul_aux_noeuds(....";
        break;
    }
  }
}
