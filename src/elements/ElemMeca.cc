// Mechanical element: data, construction, copy, destruction, completeness, point
// inversion and the small default operations.

#include "elements/ElemMeca.h"
#include "elements/RecherchePointInterne.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "points/LesPtIntegMecaInterne.h"
#include "enums/EnumElemTypeProblem.h"
#include "enums/Enum_geom.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "nodes/Ddl.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"
#include "quantities/TypeQuelconque.h"
#include "reference_elements/ElemGeomC0.h"
#include "control/ParaAlgoControle.h"

// These statics are common to all the elements. PointM and BaseND are only meaningful during a
// point search: Interne_0, Interne_t and Interne_tdt set them just before they call Interne.
int ElemMeca::bulk_viscosity = 0;
double ElemMeca::c_traceBulk = 0.;
double ElemMeca::c_carreBulk = 0.;
TenseurHH* ElemMeca::sig_bulkHH = nullptr;
ElemMeca::Operation_PointM ElemMeca::PointM = nullptr;
ElemMeca::Operation_BaseND ElemMeca::BaseND = nullptr;

// ---------------------------------------------------------------- construction

ElemMeca::ElemMeca() : Element(0, -3) {}

ElemMeca::ElemMeca(int num_maillage, int num_elt) : Element(num_maillage, num_elt) {}

ElemMeca::ElemMeca(int num_maillage, int num_elt, const Tableau<Noeud*>& tab) : Element(num_maillage, num_elt, tab)
{
}

// The constructors that take an interpolation and a geometry fix the type of problem to
// MECA_SOLIDE_DEFORMABLE; the shorter ones above leave it to Element.
ElemMeca::ElemMeca(int num_maillage, int num_elt, Enum_interpol id_interp, Enum_geom id_geom, std::string infos)
  : Element(num_maillage, num_elt, id_interp, id_geom, MECA_SOLIDE_DEFORMABLE, infos)
{
}

ElemMeca::ElemMeca(int num_maillage, int num_elt, const Tableau<Noeud*>& tab, Enum_interpol id_interp,
                   Enum_geom id_geom, std::string infos)
  : Element(num_maillage, num_elt, tab, id_interp, id_geom, MECA_SOLIDE_DEFORMABLE, infos)
{
}

// The variants by names hand the problem type to Element as a name too, hence the conversion by
// NomElemTypeProblem.
ElemMeca::ElemMeca(int num_maillage, int num_elt, const std::string& nom_interpol, const std::string& nom_geom,
                   std::string infos)
  : Element(num_maillage, num_elt, nom_interpol, nom_geom, NomElemTypeProblem(MECA_SOLIDE_DEFORMABLE), infos)
{
}

ElemMeca::ElemMeca(int num_maillage, int num_elt, const Tableau<Noeud*>& tab, const std::string& nom_interpol,
                   const std::string& nom_geom, std::string infos)
  : Element(num_maillage, num_elt, tab, nom_interpol, nom_geom, NomElemTypeProblem(MECA_SOLIDE_DEFORMABLE), infos)
{
}

// The laws and the metric are shared with the source: only their pointers are copied, and
// Libere_possessions does not delete them. The integration points and the external loads are not
// copied and start null, and premier_calcul_loi is set to true whatever the source has. What the
// element owns is duplicated in the body.
ElemMeca::ElemMeca(const ElemMeca& e)
  : Element(e), E_el_bulk_t(e.E_el_bulk_t), E_el_bulk(e.E_el_bulk), P_el_bulk(e.P_el_bulk), maxi_F_t(0.),
    raid_stab(e.raid_stab), residu_stab(e.residu_stab), lesPtIntegMeca(nullptr), lesChargesExt(nullptr),
    loiComp(e.loiComp), loiTP(e.loiTP), loiFrot(e.loiFrot), dilatation(e.dilatation), metrique(e.metrique),
    tab_energ(e.tab_energ), tab_energ_t(e.tab_energ_t), energie_totale_t(e.energie_totale_t),
    energie_totale(e.energie_totale), premier_calcul_loi(true), masse_volumique(e.masse_volumique),
    type_stabHourglass(e.type_stabHourglass), E_Hourglass(e.E_Hourglass), coefStabHourglass(e.coefStabHourglass)
{
  // When a constructor throws, the destructor of its class does not run, so the catch below has to
  // release what was already allocated before it passes the exception on.
  try
  {
    // The new strain computers are built on tab_noeud of the copy, not on the node table of the
    // source.
    if (e.deformation) deformation = e.deformation->Nevez_deformation(tab_noeud);
    if (e.deformation_erreur) deformation_erreur = e.deformation_erreur->Nevez_deformation(tab_noeud);
    if (e.deformation_masse) deformation_masse = e.deformation_masse->Nevez_deformation(tab_noeud);
    // strain records, fresh then assigned from the source's
    tab_save_def.Change_taille(e.tab_save_def.Taille(), nullptr);
    // The strain computer creates the record and the contents are then assigned through the
    // pointer, so the two elements never share a record. Without a strain computer the slot stays
    // null.
    for (int j = 1; j <= tab_save_def.Taille(); j++)
    {
      if (deformation) tab_save_def(j) = deformation->New_et_Initialise();
      if (tab_save_def(j) && e.tab_save_def(j)) *tab_save_def(j) = *e.tab_save_def(j);
    }
    // The copy has no frontier yet (the Element copy builds none): its face and edge
    // strain computers are absent; the source keeps its own.
    defSurf.Change_taille(e.defSurf.Taille(), nullptr);
    defArete.Change_taille(e.defArete.Taille(), nullptr);
    // law records
    tab_save_loi.Change_taille(e.tab_save_loi.Taille(), nullptr);
    // The law is shared but its records belong to the element, one per slot of the table, so they
    // are created anew by the law and filled from the source. A slot that is null in the source
    // leaves a freshly initialised record here.
    for (int j = 1; j <= tab_save_loi.Taille(); j++)
    {
      if (loiComp) tab_save_loi(j) = loiComp->New_et_Initialise();
      if (tab_save_loi(j) && e.tab_save_loi(j)) *tab_save_loi(j) = *e.tab_save_loi(j);
    }
    tab_save_loi_TP.Change_taille(e.tab_save_loi_TP.Taille(), nullptr);
    for (int j = 1; j <= tab_save_loi_TP.Taille(); j++)
    {
      if (loiTP) tab_save_loi_TP(j) = loiTP->New_et_Initialise();
      if (tab_save_loi_TP(j) && e.tab_save_loi_TP(j)) *tab_save_loi_TP(j) = *e.tab_save_loi_TP(j);
    }
    // The two error values go together: the relative one is copied only when erreur_sig exists,
    // and is 0 if the source has none.
    if (e.erreur_sig)
    {
      erreur_sig = new double(*e.erreur_sig);
      erreur_sig_relative = new double(e.erreur_sig_relative ? *e.erreur_sig_relative : 0.);
    }
    if (e.pt_StabMembBiel) pt_StabMembBiel = Copie_StabMembBiel(e.pt_StabMembBiel);
    if (e.tab_elHourglass.Taille() != 0) Copie_hourglass(e);
  }
  catch (...)
  {
    Libere_possessions();
    throw;
  }
}

ElemMeca::~ElemMeca() { Libere_possessions(); }

// Serves both the destructor and the failed copy. Each pointer is set to null once released, so a
// partly built element is handled and a second call deletes nothing twice. The laws, the metric
// and lesPtIntegMeca are left alone here; a new owned pointer must be added to this list.
void ElemMeca::Libere_possessions() noexcept
{
  for (int i = 1; i <= tab_save_loi.Taille(); i++) { delete tab_save_loi(i); tab_save_loi(i) = nullptr; }
  for (int i = 1; i <= tab_save_loi_TP.Taille(); i++) { delete tab_save_loi_TP(i); tab_save_loi_TP(i) = nullptr; }
  for (int i = 1; i <= tab_save_def.Taille(); i++) { delete tab_save_def(i); tab_save_def(i) = nullptr; }
  delete deformation;
  deformation = nullptr;
  delete deformation_erreur;
  deformation_erreur = nullptr;
  delete deformation_masse;
  deformation_masse = nullptr;
  for (int i = 1; i <= defSurf.Taille(); i++) { delete defSurf(i); defSurf(i) = nullptr; }
  for (int i = 1; i <= defArete.Taille(); i++) { delete defArete(i); defArete(i) = nullptr; }
  delete erreur_sig;
  erreur_sig = nullptr;
  delete erreur_sig_relative;
  erreur_sig_relative = nullptr;
  for (int i = 1; i <= tab_elHourglass.Taille(); i++) { delete tab_elHourglass(i); tab_elHourglass(i) = nullptr; }
  delete raid_hourglass_transitoire;
  raid_hourglass_transitoire = nullptr;
  Supprime_StabMembBiel(pt_StabMembBiel);
  pt_StabMembBiel = nullptr;
  Supprime_LesChargeExt(lesChargesExt);
  lesChargesExt = nullptr;
}

// ---------------------------------------------------------------- checks

int ElemMeca::TestComplet()
{
  // No check returns early: each failure prints its message and clears res, so a single call
  // reports all that is lacking.
  int res = Element::TestComplet();
  const int n = num_elt;
  if (loiComp == nullptr)
  {
    std::cout << " \n la loi n'est pas defini dans l element " << n << '\n';
    res = 0;
  }
  else if (loiComp->TestComplet() != 1)
  {
    std::cout << " \n la loi n'est pas complete dans l element " << n << '\n';
    res = 0;
  }
  // The thermophysical and friction laws are optional: null is accepted, and only a law that is
  // present has to be complete. The mechanical law above is compulsory.
  if (loiTP != nullptr && loiTP->TestComplet() != 1)
  {
    std::cout << " \n la loi thermo physique n'est pas complete dans l element " << n << '\n';
    res = 0;
  }
  // The option makes the thermophysical law compulsory.
  if (dilatation && loiTP == nullptr)
  {
    std::cout << " \n L element " << n
              << " prend en compte la dilatation, alors qu'aucune loi thermo physique n'est defini,  "
              << " il faut donc en definir une ! \n ";
    res = 0;
  }
  if (loiFrot != nullptr && loiFrot->TestComplet() != 1)
  {
    std::cout << " \n la loi de frottement n'est pas complete dans l element " << n << '\n';
    res = 0;
  }
  // The default value acts as the mark of an undefined density, so a density given equal to it is
  // refused as well.
  if (masse_volumique == Element::masse_volumique_defaut)
  {
    std::cout << "\n la masse volumique n'est pas defini dans l element " << n << '\n';
    res = 0;
  }
  if (metrique == nullptr)
  {
    std::cout << " \n la metrique n'est pas defini dans l element " << n << '\n';
    res = 0;
  }
  if (deformation == nullptr)
  {
    std::cout << " \n le type de deformation n'est pas defini dans l element " << n << '\n';
    res = 0;
  }
  // Element may give a value other than 0 or 1; the result is brought back to these two, since
  // callers may compare with 1, as is done above for the laws.
  return res ? 1 : 0;
}

bool ElemMeca::ContrainteAbsoluePossible()
{
  // This query prints the messages of TestComplet when the element is incomplete. The nodes are
  // looked at only after it has passed, and one node without both sets of coordinates is enough to
  // refuse.
  if (TestComplet() == 0) return false;
  for (int i = 1; i <= tab_noeud.Taille(); i++)
    if (!tab_noeud(i)->ExisteCoord0() || !tab_noeud(i)->ExisteCoord1()) return false;
  return true;
}

// ---------------------------------------------------------------- point inversion

int ElemMeca::Interne_0(const Coordonnee& M, Coordonnee* theta)
{
  // The two functions and the time given to Interne must designate the same state: the search uses
  // the functions, while the time only serves to choose the thickness.
  PointM = &Met_abstraite::PointM_0;
  BaseND = &Met_abstraite::BaseND_0;
  return Interne(TEMPS_0, M, theta);
}

double ElemMeca::Epaisseur_front(Enum_dure temps)
{
  // Only a geometry of generic type SURFACE has a thickness to give here; the others get 0.
  return Type_geom_generique(ElementGeometrique().TypeGeometrie()) == SURFACE ? EpaisseurMoyenne(temps) : 0.;
}

int ElemMeca::Interne_t(const Coordonnee& M, Coordonnee* theta)
{
  PointM = &Met_abstraite::PointM_t;
  BaseND = &Met_abstraite::BaseND_t;
  return Interne(TEMPS_t, M, theta);
}

int ElemMeca::Interne_tdt(const Coordonnee& M, Coordonnee* theta)
{
  PointM = &Met_abstraite::PointM_tdt;
  BaseND = &Met_abstraite::BaseND_tdt;
  return Interne(TEMPS_tdt, M, theta);
}

// Returns 0 for a point outside, 1 inside and 2 on the boundary within the precision prec. PointM
// and BaseND must already be set for the state temps. The local coordinates of M are searched
// first, then tested against the reference element, and only a point outside it goes on to the
// tests by dimension.
int ElemMeca::Interne(Enum_dure temps, const Coordonnee& M, Coordonnee* theta)
{
  ElemGeomC0& elGeom = ElementGeometrique();
  const int dim_glob = M.Dimension();
  const int dim_loc = elGeom.Dimension();
  if (dim_glob != ParaGlob::Dimension())
  {
    std::cout << "\n *** erreur, la dimension du point = (" << dim_glob << ")  et de l'espace geometrique ("
              << ParaGlob::Dimension() << ") sont differentes! "
              << "\nElemMeca::Interne(Coordonnee& M) " << std::endl;
    Affiche(4);
    Sortie(1);
  }
  // The precision and the settings of the search come from the active control parameters, which
  // are dereferenced just below.
  KV_VERIF(ParaGlob::param != nullptr && ParaGlob::param->ParaAlgoControleActifs() != nullptr,
           "\n *** erreur, pas de parametres de controle actifs pour la recherche d'un point interne "
               << "\nElemMeca::Interne(Coordonnee& M) \n");
  const ParaAlgoControle& pa = *ParaGlob::param->ParaAlgoControleActifs();
  const double prec = pa.PointInternePrecThetaiInterne();

  Coordonnee theta_local(dim_loc);
  // The search works directly in the caller's theta when there is one, so the caller gets the
  // local coordinates whatever the result; otherwise they go to a local variable and are dropped.
  Coordonnee& th = theta ? *theta : theta_local;
  Met_abstraite& met = *metrique;
  const Coordonnee h = RecherchePointInterne::Coordonnees_locales(elGeom, met, PointM, BaseND, tab_noeud, M, pa, th,
                                                                  "\nElemMeca::Interne(Coordonnee& M)");

  int res = 0;
  if (elGeom.Interieur(th))
  {
    // The distance is measured in local coordinates, between the point and the limit of the
    // element in its direction. With prec = 0.001, a point at 0.9995 for a limit at 1 gives d =
    // 0.0005 and the result 2; at 0.9 it gives 1.
    const double d = (elGeom.Maxi_Coor_dans_directionGM(th) - th).Norme();
    res = (d <= prec) ? 2 : 1;
    return res;
  }
  // outside: refined by the dimensions
  bool erreur = false;
  // In dimension 1, as for a surface in the plane or a volume in space, res keeps its 0: a point
  // outside the reference element is outside the matter.
  if (dim_glob == 1)
  {
  }
  else if (dim_glob == 2)
  {
    if (dim_loc != 2) erreur = true;
  }
  else if (dim_glob == 3)
  {
    if (dim_loc == 2)
    {
      const double e = Epaisseurs(temps, M);
      const Coordonnee Mp = (met.*PointM)(tab_noeud, elGeom.Phi_point(h));
      // H is half the thickness less the distance from M to the point Mp of the surface. For e =
      // 0.2, a distance of 0.05 gives H = 0.05 and the result 1, 0.1 gives 0 and the result 2,
      // 0.15 gives -0.05 and the result 0. The test on the absolute value comes first so that a
      // slightly negative H still counts as on the boundary.
      const double H = e * 0.5 - (M - Mp).Norme();
      if (std::fabs(H) <= prec)
        res = 2;
      else if (H < 0.)
        res = 0;
      else
        res = 1;
    }
    else if (dim_loc != 3)
      erreur = true;
  }
  else
    erreur = true;
  // Reached for a line element in the plane or in space, and only when the point is outside the
  // reference element, since an inside point has already returned.
  if (erreur)
  {
    std::cout << " \n *** erreur : cas non implemente pour l'instant "
              << " dim_glob= " << dim_glob << " dim_loc= " << dim_loc << "\n ElemMeca::Interne(... ";
    Sortie(1);
  }
  return res;
}

// ---------------------------------------------------------------- defaults that refuse

ElemMeca::MatGeomInit ElemMeca::MatricesGeometrique_Et_Initiale(const ParaAlgoControle&)
{
  // There is no matrix to give back, so the function ends on Sortie instead of a return; an
  // element that needs these matrices has to supply its own version.
  std::cout << "\n attention le calcul de la matrice g'eom'etrique  et de la matrice "
            << " initiale   ne sont pas implant'ees \n";
  Affiche(1);
  std::cout << "\nvoid ElemMeca::MatricesGeometrique_Et_Initiale (Mat_pleine &,Mat_pleine &)" << std::endl;
  Sortie(1);
}

void ElemMeca::ErreurElement(int, double&, double&, double&)
{
  std::cout << "\n attention le calcul de l'erreur sur l'element n'est pas implant'e  "
            << " pour cet element \n";
  Affiche(1);
  std::cout << "\nElemMeca::ErreurElement(int....." << std::endl;
  Sortie(1);
}

// ---------------------------------------------------------------- error estimate

DdlElement ElemMeca::Tableau_de_ERREUR() const
{
  const int nbne = tab_noeud.Taille();
  // One degree of freedom per node, ERREUR, so the table has as many entries as the element has
  // nodes.
  DdlElement d(nbne, 1);
  for (int i = 1; i <= nbne; i++) d.Change_Enum(i, 1, ERREUR);
  return d;
}

void ElemMeca::Plus_ddl_Erreur()
{
  for (int i = 1; i <= tab_noeud.Taille(); i++)
  {
    // The error enters as a free degree of freedom of value 0. Active_ddl_Erreur and
    // Inactive_ddl_Erreur add nothing themselves: they only switch the ERREUR added here.
    Ddl d(ERREUR, 0.0, LIBRE);
    tab_noeud(i)->PlusDdl(d);
  }
}

void ElemMeca::Inactive_ddl_Erreur()
{
  for (int i = 1; i <= tab_noeud.Taille(); i++) tab_noeud(i)->Met_hors_service(ERREUR);
}

void ElemMeca::Active_ddl_Erreur()
{
  for (int i = 1; i <= tab_noeud.Taille(); i++) tab_noeud(i)->Met_en_service(ERREUR);
}

// Before any estimate there is no error: 0, like Erreur_sigma().
double ElemMeca::Erreur() { return Erreur_sigma(); }

void ElemMeca::Change_erreur_relative(double& x)
{
  // The value is copied into a double that the element owns, allocated at the first call, reused
  // by the next ones and released by Libere_possessions.
  if (erreur_sig_relative == nullptr)
    erreur_sig_relative = new double(x);
  else
    *erreur_sig_relative = x;
}

// ---------------------------------------------------------------- commit and roll back

void ElemMeca::TdtversT_()
{
  // the latest evaluation is that of the converged state now kept
  if (ecartes_derniere_eval > 0)
  {
    // Counts the commits whose last evaluation set points aside, not the points themselves. Three
    // commits with 2, 0 and 5 such points add 2 to the counter and bring the maximum to at least
    // 5.
    ++nb_eval_pti_ecartes_retenues;
    nb_pti_ecartes_max_retenus = std::max(nb_pti_ecartes_max_retenus, ecartes_derniere_eval);
  }
  // Without this reset, a second commit with no evaluation in between would count the same points
  // again.
  ecartes_derniere_eval = 0;
  // The flag falls at the first commit that finds a strain record. It must be updated before the
  // copy below, or a later roll back would bring back the value from before this commit.
  if (tab_save_def.Taille() != 0 && tab_save_def(1) != nullptr) premier_calcul_loi = false;
  premier_calcul_loi_t = premier_calcul_loi;
  // Both sizes bound the loop, so tables of different lengths exchange only their common part.
  for (int i = 1; i <= tab_energ_t.Taille() && i <= tab_energ.Taille(); i++) tab_energ_t(i) = tab_energ(i);
  E_el_bulk_t = E_el_bulk;
  energie_totale_t = energie_totale;
  volume_t = volume;
  // The integrals are optional, and both tables must exist. The loop follows the size of the
  // current one, so the saved one must be at least as long.
  if (integ_vol_typeQuel && integ_vol_typeQuel_t)
    for (int i = 1; i <= integ_vol_typeQuel->Taille(); i++) (*integ_vol_typeQuel_t)(i) = (*integ_vol_typeQuel)(i);
  if (integ_vol_t_typeQuel && integ_vol_t_typeQuel_t)
    for (int i = 1; i <= integ_vol_t_typeQuel->Taille(); i++)
      (*integ_vol_t_typeQuel_t)(i) = (*integ_vol_t_typeQuel)(i);
  if (pt_StabMembBiel) TdtversT_StabMembBiel(pt_StabMembBiel);
  // the internal hourglass elements follow their host (laws with a history)
  for (int i = 1; i <= tab_elHourglass.Taille(); i++)
    if (tab_elHourglass(i)) tab_elHourglass(i)->TdtversT();
}

void ElemMeca::TversTdt_()
{
  ecartes_derniere_eval = 0;  // a state given up
  // the metric at 0 and t the points stored (at the commit, or by the first loop since) is
  // that of the state given back: the forces of a scheme evaluated away from the nodes'
  // positions at t start from it again
  premier_calcul_loi = premier_calcul_loi_t;
  // From here on the saved values go back to the current ones, the reverse of TdtversT_; the saved
  // side is not changed, so the roll back can be repeated.
  for (int i = 1; i <= tab_energ_t.Taille() && i <= tab_energ.Taille(); i++) tab_energ(i) = tab_energ_t(i);
  E_el_bulk = E_el_bulk_t;
  energie_totale = energie_totale_t;
  // the volume of the last evaluation of the state kept (a contact made after the roll back
  // takes its penalty from it)
  volume = volume_t;
  // the volume integrals are not restored, only the volume-and-time ones
  if (integ_vol_t_typeQuel && integ_vol_t_typeQuel_t)
    for (int i = 1; i <= integ_vol_t_typeQuel->Taille(); i++)
      (*integ_vol_t_typeQuel)(i) = (*integ_vol_t_typeQuel_t)(i);
  if (pt_StabMembBiel) TversTdt_StabMembBiel(pt_StabMembBiel);
  // The internal elements roll back with their host, so that their histories stay at the same time
  // as its own.
  for (int i = 1; i <= tab_elHourglass.Taille(); i++)
    if (tab_elHourglass(i)) tab_elHourglass(i)->TversTdt();
}

// ---------------------------------------------------------------- loads and accessors

void ElemMeca::Initialisation_avant_chargement()
{
  // The loads are only reset, not created: an element that has received none keeps its null
  // pointer.
  if (lesChargesExt) Zero_LesChargeExt(lesChargesExt);
}

double ElemMeca::Energie_stab_membBiel() const
{
  return pt_StabMembBiel ? EE_total_StabMembBiel(pt_StabMembBiel) : 0.;
}

double ElemMeca::CompressibiliteMoyenne() const
{
  // The points are absent in a fresh copy, for instance, hence the test; the mean is then 0.
  return lesPtIntegMeca ? lesPtIntegMeca->CompressibiliteMoyenne() : 0.;
}

Temps_CPU_KVpp ElemMeca::Temps_lois_comportement() const
{
  // The total starts from a default object and is returned as such when the element has no
  // integration points.
  Temps_CPU_KVpp t;
  if (lesPtIntegMeca)
    for (int i = 1; i <= lesPtIntegMeca->NbPti(); i++) t += (*lesPtIntegMeca)(i).Tps_cpu_loi_comp_const();
  return t;
}

Temps_CPU_KVpp ElemMeca::Temps_metrique_K_SM() const
{
  // Same sum as for the laws, over the metric times that the points keep separately.
  Temps_CPU_KVpp t;
  if (lesPtIntegMeca)
    for (int i = 1; i <= lesPtIntegMeca->NbPti(); i++) t += (*lesPtIntegMeca)(i).TpsMetrique_const();
  return t;
}
