/*
 * Gives the quadrangular member of the family its own thickness table, shared geometries and
 * metric, and leaves the general work to ElemMemb2D. Construction reaches Init_famille, which sets
 * the element's thickness data before Init_commun runs; Def_DonneeCommune builds the record shared
 * by the elements of a kind. Complete_quadrangle is separate from that path: it turns an
 * incomplete quadrangle into one with a centre node.
 */
#include "elements/membrane/QuadraMemb.h"

#include <memory>

#include "frame/ParaGlob.h"
#include "nodes/Noeud.h"
#include "reference_elements/GeomQuadrangle.h"

const memb2d::Famille QuadraMemb::famille_quad{"QuadraMemb", "quadrangulaire", 4, false, false};

// Deleting a null pointer does nothing, so a kind that never allocated its stabilisation storage
// needs no test here.
QuadraMemb::DonnComQuad::~DonnComQuad()
{
  delete mat_stab;
  delete vec_stab;
}

QuadraMemb::Donnee_specif::Donnee_specif(double e, int n) : tab_epais(n, Epai(e, e, e)) {}

QuadraMemb::QuadraMemb() : ElemMemb2D(famille_quad) {}

QuadraMemb::QuadraMemb(int num_mail, int num_id, Enum_interpol id_interp, Enum_geom id_geom, std::string infos_annexes)
  : ElemMemb2D(famille_quad, num_mail, num_id, id_interp, id_geom, infos_annexes)
{
}

QuadraMemb::QuadraMemb(int num_mail, int num_id, Enum_interpol id_interp, Enum_geom id_geom, const Tableau<Noeud*>& tab,
                   std::string infos_annexes)
  : ElemMemb2D(famille_quad, num_mail, num_id, id_interp, id_geom, tab, infos_annexes)
{
}

QuadraMemb::QuadraMemb(const QuadraMemb& a) : ElemMemb2D(a), donnee_part(a.donnee_part) {}

QuadraMemb::~QuadraMemb() = default;

memb2d::DonnCom* QuadraMemb::Init(const Donnee_specif& donnees, bool avec_noeuds)
{
  // Stored first, so the thickness table is already in place when the common initialisation runs.
  donnee_part = donnees;
  return Init_commun(avec_noeuds);
}

memb2d::DonnCom* QuadraMemb::Init_famille(const memb2d::ConstantesGenre& k, const double* epaiss, bool avec_noeuds)
{
  // With a thickness, the table gets one entry per integration point, each holding that value at
  // 0, t and t+dt: 0.5 with nbi = 4 gives four entries of (0.5, 0.5, 0.5).
  if (epaiss != nullptr) return Init(Donnee_specif(*epaiss, k.nombres.nbi), avec_noeuds);
  return Init(Donnee_specif(), avec_noeuds);
}

memb2d::DonnCom* QuadraMemb::Def_DonneeCommune()
{
  const NombresConstruire& n = *pt_nombres;
  const int dim = ParaGlob::Dimension();
  auto princ = std::make_unique<GeomQuadrangle>(n.nbi, n.nbne, 0);
  const DdlElement positions = Disposition_positions(n.nbne, dim);
  auto erreur = std::make_unique<GeomQuadrangle>(n.nbi_err, n.nbne, 0);
  auto masse = std::make_unique<GeomQuadrangle>(n.nbi_masse, n.nbne, 0);
  // A null rule is meaningful: Complet_Hourglass takes it as full integration and switches the
  // hourglass control off.
  ElemGeomC0* hourg = n.nbi_hourg > 0 ? new GeomQuadrangle(n.nbi_hourg, n.nbne, 0) : nullptr;
  auto surf = std::make_unique<GeomQuadrangle>(n.nbi_surf, n.nbne, 0);
  auto met = std::make_unique<Met_abstraite>(dim, 2, positions, Variables_metrique(), n.nbne, 0);
  return new DonnComQuad(n, std::move(princ), std::move(erreur), std::move(masse), std::move(surf), hourg,
                         std::move(met), positions, ParaGlob::NbCompTens(), 2, famille->nb_aretes, dim);
}

double QuadraMemb::Epaisseurs(Enum_dure temps, const Coordonnee& A)
{
  return H(PtLePlusPres(temps, X1, A), temps);
}

double QuadraMemb::CalEpaisseurMoyenne_et_transfert_pti(bool atdt, bool& refus)
{
  return CalEpaisseur_commun(atdt, refus);
}

DeuxCoordonnees& QuadraMemb::Boite_encombre_element(Enum_dure temps) { return Boite_epaisseur(temps); }

// Expects a source with one node fewer than this kind, for instance 8 nodes for 9: the copied
// nodes keep their order and the new one takes the last place. The caller receives that node in
// the returned list.
std::list<Noeud*> QuadraMemb::Complete_quadrangle(const Element& incomplet, std::list<DeuxEntiers>& bornes,
                                                  int nb_noeuds)
{
  std::list<Noeud*> li;
  const Tableau<Noeud*>& tab_inc = incomplet.Tab_noeud_const();
  const int n = tab_inc.Taille();
  const int nbne = pt_nombres->nbne;
  tab_noeud.Change_taille(nbne);
  for (int i = 1; i <= n; i++) tab_noeud(i) = tab_inc(i);
  Noeud* n1 = tab_noeud(1);
  // Copying node 1 gives the centre its set-up; its number and positions are then replaced.
  Noeud* nouveau = new Noeud(*n1);
  nouveau->Change_num_noeud(nb_noeuds + 1);
  tab_noeud(nbne) = nouveau;
  ConstTabDdl();
  // the centre, by the incomplete element's own interpolation, at the times node 1 has
  Element& src = const_cast<Element&>(incomplet);
  const Coordonnee centre(0., 0.);
  if (n1->Tdt()) {
    Tableau<Coordonnee> M(3);
    src.Point_physique(centre, M);
    nouveau->Change_coord0(M(1));
    nouveau->Change_coord1(M(2));
    nouveau->Change_coord2(M(3));
  }
  else if (n1->Existe_ici(X1) && n1->En_service(X1)) {
    Tableau<Coordonnee> M(2);
    src.Point_physique(centre, M);
    nouveau->Change_coord0(M(1));
    nouveau->Change_coord1(M(2));
  }
  else {
    Coordonnee M(ParaGlob::Dimension());
    src.Point_physique(centre, M, TEMPS_0);
    nouveau->Change_coord0(M);
  }
  li.push_back(nouveau);
  // The bounds cover the source's nodes only: numbers 12, 7, 30, 9 give (7, 30), without the new
  // node.
  int mini = incomplet.Num_noeud(1), maxi = mini;
  for (int i = 2; i <= n; i++) {
    const int m = incomplet.Num_noeud(i);
    if (m < mini) mini = m;
    if (m > maxi) maxi = m;
  }
  bornes.clear();
  bornes.push_back(DeuxEntiers(mini, maxi));
  return li;
}
