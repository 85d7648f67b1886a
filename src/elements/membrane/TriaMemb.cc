/*
 * Gives the triangle family its construction data, its shared record and its access to thickness.
 * Init_famille turns a kind's constants and an optional thickness into a Donnee_specif, Init
 * stores that in the element, and Def_DonneeCommune reads it to build the reference triangles.
 * Thickness records stay with each element in donnee_part, while geometry, metric and
 * stabilisation storage sit in a DonnComTria.
 */
#include "elements/membrane/TriaMemb.h"

#include <memory>

#include "frame/ParaGlob.h"
#include "reference_elements/GeomTriangle.h"

const memb2d::Famille TriaMemb::famille_tria{"TriaMemb", "triangulaire", 3, true, false};

TriaMemb::DonnComTria::~DonnComTria()
{
  // Mat_stab() and Vec_stab() hand out the addresses of these pointers, so whatever is stored
  // there becomes this record's to free; null is fine.
  delete mat_stab;
  delete vec_stab;
}

TriaMemb::Donnee_specif::Donnee_specif(double e, int n) : tab_epais(n, Epai(e, e, e)) {}

TriaMemb::Donnee_specif::Donnee_specif(int a, int b, int c, int d, int n)
  : tab_epais(n, Epai(Element::epaisseur_defaut, Element::epaisseur_defaut, Element::epaisseur_defaut)),
    regle_princ(a),
    regle_erreur(b),
    regle_surf(c),
    regle_masse(d)
{
}

TriaMemb::Donnee_specif::Donnee_specif(double e0, double et, double etdt, int a, int b, int c, int d, int n)
  : tab_epais(n, Epai(e0, et, etdt)), regle_princ(a), regle_erreur(b), regle_surf(c), regle_masse(d)
{
}

TriaMemb::TriaMemb() : ElemMemb2D(famille_tria) {}

TriaMemb::TriaMemb(int num_mail, int num_id, Enum_interpol id_interp, Enum_geom id_geom, std::string infos_annexes)
  : ElemMemb2D(famille_tria, num_mail, num_id, id_interp, id_geom, infos_annexes)
{
}

TriaMemb::TriaMemb(int num_mail, int num_id, Enum_interpol id_interp, Enum_geom id_geom, const Tableau<Noeud*>& tab,
                   std::string infos_annexes)
  : ElemMemb2D(famille_tria, num_mail, num_id, id_interp, id_geom, tab, infos_annexes)
{
}

TriaMemb::TriaMemb(const TriaMemb& a) : ElemMemb2D(a), donnee_part(a.donnee_part) {}

TriaMemb::~TriaMemb() = default;

memb2d::DonnCom* TriaMemb::Init(const Donnee_specif& donnees, bool avec_noeuds)
{
  // Must precede Init_commun: Def_DonneeCommune takes the rule multipliers from donnee_part.
  donnee_part = donnees;
  return Init_commun(avec_noeuds);
}

memb2d::DonnCom* TriaMemb::Init_famille(const memb2d::ConstantesGenre& k, const double* epaiss, bool avec_noeuds)
{
  const int nbi = k.nombres.nbi;
  // A given thickness serves all three times at each point: 0.5 with nbi = 3 makes three records
  // Epai(0.5, 0.5, 0.5).
  if (epaiss != nullptr)
    return Init(Donnee_specif(*epaiss, *epaiss, *epaiss, k.regle_princ, k.regle_erreur, k.regle_surf, k.regle_masse,
                              nbi),
                avec_noeuds);
  if (k.epaisseur_non_donnee)
    return Init(Donnee_specif(k.regle_princ, k.regle_erreur, k.regle_surf, k.regle_masse, nbi), avec_noeuds);
  // Without a thickness or a default, tab_epais stays empty and H returns 0; the multipliers must
  // still be set.
  Donnee_specif d;
  d.regle_princ = k.regle_princ;
  d.regle_erreur = k.regle_erreur;
  d.regle_surf = k.regle_surf;
  d.regle_masse = k.regle_masse;
  return Init(d, avec_noeuds);
}

memb2d::DonnCom* TriaMemb::Def_DonneeCommune()
{
  const NombresConstruire& n = *pt_nombres;
  const Donnee_specif& s = donnee_part;
  const int dim = ParaGlob::Dimension();
  // Multiplier 1 with 3 points gives code 1003; multiplier 0 leaves the plain count, 3.
  auto princ = std::make_unique<GeomTriangle>(s.regle_princ * 1000 + n.nbi, n.nbne);
  const DdlElement positions = Disposition_positions(n.nbne, dim);
  auto erreur = std::make_unique<GeomTriangle>(s.regle_erreur * 1000 + n.nbi_err, n.nbne);
  auto masse = std::make_unique<GeomTriangle>(s.regle_masse * 1000 + n.nbi_masse, n.nbne);
  // The hourglass rule takes no multiplier, and a zero count means no such element.
  ElemGeomC0* hourg = n.nbi_hourg > 0 ? new GeomTriangle(n.nbi_hourg, n.nbne) : nullptr;
  auto surf = std::make_unique<GeomTriangle>(s.regle_surf * 1000 + n.nbi_surf, n.nbne);
  auto met = std::make_unique<Met_abstraite>(dim, 2, positions, Variables_metrique(), n.nbne, 0);
  return new DonnComTria(n, std::move(princ), std::move(erreur), std::move(masse), std::move(surf), hourg,
                         std::move(met), positions, ParaGlob::NbCompTens(), 2, famille->nb_aretes, dim);
}

double TriaMemb::Epaisseurs(Enum_dure temps, const Coordonnee& A)
{
  // Takes the record of a single point, without interpolation; temps selects both the nearest
  // point and the thickness read there.
  return H(PtLePlusPres(temps, X1, A), temps);
}

double TriaMemb::CalEpaisseurMoyenne_et_transfert_pti(bool atdt)
{
  bool refus = false;
  return CalEpaisseur_commun(atdt, refus);
}

DeuxCoordonnees& TriaMemb::Boite_encombre_element(Enum_dure temps) { return Boite_epaisseur(temps); }
