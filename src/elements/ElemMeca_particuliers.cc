// Particular quantities of the mechanical element: what the strain computer and the laws
// expose, the element's measures (moduli, volumes, energies, CPU times, numbers) and its
// volume integrals, offered as typed quantities and given at an integration point.

#include <iostream>
#include <list>

#include "Resolin/Mat_pleine.h"
#include "containers/List_io.h"
#include "elements/ChangementRepere.h"
#include "elements/ElemMeca.h"
#include "elements/LesChargeExtSurElement.h"
#include "points/LesPtIntegMecaInterne.h"
#include "points/PtIntegMecaInterne.h"
#include "enums/Enum_geom.h"
#include "enums/EnumTypeQuelconque.h"
#include "frame/ParaGlob.h"
#include "geometry/BaseB.h"
#include "geometry/Coordonnee.h"
#include "geometry/Util.h"
#include "kinematics/Deformation.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

// Copies of the stored integrals whose value is an extended dof or a named vector.
void Offre_integrales(const Tableau<TypeQuelconque>* val, const Tableau<TypeQuelconque_enum_etendu>* ids,
                      List_io<TypeQuelconque>& li)
{
  // With either table absent nothing is added, so callers pass the raw pointers without testing
  // them first.
  if (val == nullptr || ids == nullptr) return;
  // Numbering starts at 1 and the shorter table ends the walk: 3 values with 2 identifiers offer
  // only the first 2.
  for (int i = 1; i <= val->Taille() && i <= ids->Taille(); ++i)
  {
    const TypeQuelconque& e = (*val)(i);
    const EnuTypeQuelParticulier k = e.Const_Grandeur_pointee()->Type_enumGrandeurParticuliere();
    // These are the two kinds Remplit_integrale accepts. Widening the test here alone would offer
    // items that stay at their default.
    if (k == PARTICULIER_DDL_ETENDU || k == PARTICULIER_VECTEUR_NOMMER)
      li.push_back(TypeQuelconque((*ids)(i), e.Enum(), *e.Const_Grandeur_pointee()));
  }
}

// The item takes the value of the stored integral of the same identifier and reference name.
void Remplit_integrale(TypeQuelconque& q, const Tableau<TypeQuelconque>* val,
                       const Tableau<TypeQuelconque_enum_etendu>* ids)
{
  // Returning here leaves the item at the default its caller has already set.
  if (val == nullptr || ids == nullptr) return;
  TypeQuelconque::Grandeur& g = *q.Grandeur_pointee();
  const EnuTypeQuelParticulier k = g.Type_enumGrandeurParticuliere();
  if (k != PARTICULIER_DDL_ETENDU && k != PARTICULIER_VECTEUR_NOMMER) return;
  for (int j = 1; j <= val->Taille() && j <= ids->Taille(); ++j)
  {
    // Several integrals can carry the same identifier, so this match is necessary but not
    // sufficient; the reference name below decides between them.
    if (!(q.EnuTypeQuelconque() == (*ids)(j))) continue;
    const TypeQuelconque::Grandeur& s = *(*val)(j).Const_Grandeur_pointee();
    // The kinds must agree before any value is assigned through the base class reference.
    if (s.Type_enumGrandeurParticuliere() != k) continue;
    const std::string* n1 = g.Nom_ref();
    const std::string* n2 = s.Nom_ref();
    // An item or a stored integral without a reference name never matches. The loop goes on after
    // a match, so with duplicates the last one gives the value.
    if (n1 == nullptr || n2 == nullptr || *n1 != *n2) continue;
    // An extended dof receives only a numeric assignment, while a named vector is assigned as a
    // whole.
    if (k == PARTICULIER_DDL_ETENDU)
      g.Affectation_numerique(s);
    else
      g = s;
  }
}

// Gives the strain computer back its previous point and frees the tensor temporaries when
// a query leaves, exception or not.
struct RetourPoint
{
  // Held by reference and not owned: the strain computer must outlive this guard.
  Deformation& def;
  ~RetourPoint()
  {
    def.Retour_pti_precedant();
    LibereTenseur();
  }
};

}  // namespace

// Builds the list that Grandeur_particuliere can later fill at a point. The strain computer and
// the laws add their items first, then the element adds its own. The container class chosen here
// matters, because the filling checks it with a dynamic_cast.
List_io<TypeQuelconque> ElemMeca::Les_types_particuliers_internes(bool absolue) const
{
  // Declared before the list so that it is destroyed after it: the tensor temporaries are released
  // once the collection is over, also when a contributor throws.
  struct Liberation
  {
    ~Liberation() { LibereTenseur(); }
  } liberation;
  List_io<TypeQuelconque> li;
  // The strain computer and both laws are optional here; a null one simply contributes nothing.
  if (deformation != nullptr) deformation->ListeGrandeurs_particulieres(absolue, li);
  if (loiComp != nullptr) loiComp->ListeGrandeurs_particulieres(absolue, li);
  if (loiTP != nullptr) loiTP->ListeGrandeurs_particulieres(absolue, li);
  // One zero value serves as the model for the scalar items of both loops below.
  const Grandeur_scalaire_double s(0.);
  for (EnumTypeQuelconque e : {MODULE_COMPRESSIBILITE_TOTAL, MODULE_CISAILLEMENT_TOTAL, VOLUME_ELEMENT, VOLUME_PTI})
    li.push_back(TypeQuelconque(e, SIG11, s));
  // The volume integrals and the volume and time integrals live in separate pairs of tables, and
  // the filling reads each pair under its own identifier.
  Offre_integrales(Integ_vol_typeQuel(), enu_integ_vol_TQ.get(), li);
  Offre_integrales(Integ_vol_t_typeQuel(), enu_integ_vol_t_TQ.get(), li);
  for (EnumTypeQuelconque e : {ENERGIE_HOURGLASS, PUISSANCE_BULK, ENERGIE_BULK, ENERGIE_STABMEMB_BIEL,
                               FORCE_STABMEMB_BIEL, TEMPS_CPU_LOI_COMP, TEMPS_CPU_METRIQUE})
    li.push_back(TypeQuelconque(e, SIG11, s));
  // Numbers need the integer container: the filling writes them through a cast to
  // Grandeur_scalaire_entier, which fails on a double one.
  const Grandeur_scalaire_entier n(0.);
  for (EnumTypeQuelconque e : {NUM_ELEMENT, NUM_MAIL_ELEM, NUM_PTI}) li.push_back(TypeQuelconque(e, SIG11, n));
  // Offered only for a surface element in a space of dimension 3, with one component for each of
  // the 3 directions.
  if (ParaGlob::Dimension() == 3 && Type_geom_generique(Id_geometrie()) == SURFACE)
    li.push_back(TypeQuelconque(VOL_ELEM_AVEC_PLAN_REF, SIG11, Grandeur_coordonnee(Coordonnee(3))));
  return li;
}

// Fills the list in successive passes over the same items: defaults, strain computer, laws, then
// the element's own values. An item that no pass recognises ends at its default. The element needs
// its strain computer and its point table, and iteg must be a valid number in that table, since
// all three are used without a test.
void ElemMeca::Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, int iteg)
{
  // 1. every item to its default
  for (TypeQuelconque& q : liTQ) q.Grandeur_pointee()->InitParDefaut();
  const PtIntegMecaInterne& pt = (*lesPtIntegMeca)(iteg);
  Deformation& def = *deformation;
  // Must be a named local created before the point changes: its destructor then puts the previous
  // point back on every way out, including an exception from a law.
  const RetourPoint remise{def};
  // 2. the strain computer on the point, with its saved data
  def.ChangeNumInteg(iteg);
  // The table of saved data may be shorter than the number of points; the update is then skipped.
  if (iteg <= tab_save_def.Taille()) def.Mise_a_jour_data_specif(tab_save_def(iteg));
  def.Grandeur_particuliere(absolue, liTQ);
  // 3, 4. the laws, with one offset per item
  std::list<int> decal(liTQ.size(), 0);
  if (loiComp != nullptr)
  {
    // The law is told which point it works on before it is asked for its values.
    loiComp->IndiquePtIntegMecaInterne(&(*lesPtIntegMeca)(iteg));
    // A point beyond the table of law records is passed on as a null record instead of reading
    // outside the table.
    loiComp->Grandeur_particuliere(absolue, liTQ, iteg <= tab_save_loi.Taille() ? tab_save_loi(iteg) : nullptr, decal);
  }
  // The same offset list goes to this second law, so it must keep one entry per item of liTQ.
  if (loiTP != nullptr)
    loiTP->Grandeur_particuliere(absolue, liTQ, iteg <= tab_save_loi_TP.Taille() ? tab_save_loi_TP(iteg) : nullptr,
                                 decal);
  // 5. the element's own quantities
  ChangementRepere repere;
  for (TypeQuelconque& q : liTQ)
  {
    // An inactive item gets no frame change and none of the element's own values.
    if (!q.Activite()) continue;
    // This comes after the strain computer and the laws have written, and before the switch. The
    // element's own values are therefore not passed through the frame change.
    if (q.TypeExpressionGrandeur() == 0) repere.Change(q, def, metrique->Dim_vec_base(), absolue);
    TypeQuelconque::Grandeur& g = *q.Grandeur_pointee();
    // a value of another class than the offered one is left at its default
    double poubelle = 0.;
    // Both sinks give the assignments below a valid target when the container has another class;
    // what lands in them is dropped at the end of the turn.
    int poubelle_i = 0;
    // The explicit reference return type is needed: a deduced type would yield a copy, and the
    // cases below could not assign to it.
    auto reel = [&g, &poubelle]() -> double& {
      auto* v = dynamic_cast<Grandeur_scalaire_double*>(&g);
      return v ? *v->ConteneurDouble() : poubelle;
    };
    auto entier = [&g, &poubelle_i]() -> int& {
      auto* v = dynamic_cast<Grandeur_scalaire_entier*>(&g);
      return v ? *v->ConteneurEntier() : poubelle_i;
    };
    // The right-hand sides are evaluated even when the value goes to a sink, so a mismatched
    // container still costs the call to Volume().
    switch (q.EnuTypeQuelconque().EnumTQ())
    {
      case MODULE_COMPRESSIBILITE_TOTAL: reel() = pt.ModuleCompressibilite_const(); break;
      case MODULE_CISAILLEMENT_TOTAL: reel() = pt.ModuleCisaillement(); break;
      case VOLUME_ELEMENT: reel() = Volume(); break;
      case VOLUME_PTI: reel() = pt.Volume_pti_const(); break;
      // Here the cast is tested first, so VolumePlan() runs only when there is a container to
      // receive it.
      case VOL_ELEM_AVEC_PLAN_REF:
        if (auto* v = dynamic_cast<Grandeur_coordonnee*>(&g)) v->ConteneurCoordonnee() = VolumePlan();
        break;
      // The point number is not passed: a stored integral belongs to the whole element and reads
      // the same at each of its points.
      case INTEG_SUR_VOLUME: Remplit_integrale(q, Integ_vol_typeQuel(), enu_integ_vol_TQ.get()); break;
      case INTEG_SUR_VOLUME_ET_TEMPS: Remplit_integrale(q, Integ_vol_t_typeQuel(), enu_integ_vol_t_TQ.get()); break;
      case ENERGIE_HOURGLASS: reel() = Energie_Hourglass(); break;
      case PUISSANCE_BULK: reel() = Puissance_Bulk(); break;
      case ENERGIE_BULK: reel() = Energie_Bulk(); break;
      // entry iteg of the record's tables (0 without transverse stabilisation)
      case ENERGIE_STABMEMB_BIEL: reel() = Energie_StabMembBiel(iteg); break;
      case FORCE_STABMEMB_BIEL: reel() = Force_StabMembBiel(iteg); break;
      // The user CPU times are only converted to double here, with no change of unit.
      case TEMPS_CPU_LOI_COMP: reel() = static_cast<double>(pt.Tps_cpu_loi_comp_const().Temps_CPU_User()); break;
      case TEMPS_CPU_METRIQUE: reel() = static_cast<double>(pt.TpsMetrique_const().Temps_CPU_User()); break;
      case NUM_ELEMENT: entier() = Num_elt_const(); break;
      case NUM_MAIL_ELEM: entier() = Num_maillage(); break;
      case NUM_PTI: entier() = iteg; break;
      default: break;  // what the strain computer and the laws wrote, or the default
    }
  }
}

// ==================================================================== faces and edges

List_io<TypeQuelconque> ElemMeca::Les_type_quelconque_de_face(bool absolue) const
{
  List_io<TypeQuelconque> li;
  const int n_e = ParaGlob::Dimension();
  // With absolue set, positions have as many components as the space; otherwise Dim_sig_eps()
  // gives the size. In a space of dimension 3 where it returns 2, the containers have 2
  // components.
  const Grandeur_coordonnee pos{Coordonnee(absolue ? n_e : Dim_sig_eps())};
  for (EnumTypeQuelconque e : {POSITION_GEOMETRIQUE, POSITION_GEOMETRIQUE_t, POSITION_GEOMETRIQUE_t0})
    li.push_back(TypeQuelconque(e, SIG11, pos));
  // Load vectors keep the dimension of the space whatever absolue says.
  const Grandeur_coordonnee vec{Coordonnee(n_e)};
  for (EnumTypeQuelconque e : {VECT_PRESSION, VECT_DIR_FIXE, VECT_SURF_SUIV, VECT_HYDRODYNA_Fn, VECT_HYDRODYNA_Ft,
                               VECT_HYDRODYNA_T})
    li.push_back(TypeQuelconque(e, SIG11, vec));
  // Normals have 3 components in any space, since the filling computes them only from base vectors
  // of dimension 3.
  const Grandeur_coordonnee n3{Coordonnee(3)};
  for (EnumTypeQuelconque e : {NN_SURF, NN_SURF_t, NN_SURF_t0}) li.push_back(TypeQuelconque(e, EPS11, n3));
  const Grandeur_scalaire_entier n(0.);
  for (EnumTypeQuelconque e : {NUM_ELEMENT, NUM_MAIL_ELEM, NUM_FACE, NUM_PTI}) li.push_back(TypeQuelconque(e, SIG11, n));
  li.push_back(TypeQuelconque(PRESSION_SCALAIRE, SIG11, Grandeur_scalaire_double(0.)));
  return li;
}

// The pressures, surface loads and normals of the face list are left out, because the filling
// writes them only for a face. The line loads take their place.
List_io<TypeQuelconque> ElemMeca::Les_type_quelconque_de_arete(bool absolue) const
{
  List_io<TypeQuelconque> li;
  const int n_e = ParaGlob::Dimension();
  const Grandeur_coordonnee pos{Coordonnee(absolue ? n_e : Dim_sig_eps())};
  for (EnumTypeQuelconque e : {POSITION_GEOMETRIQUE, POSITION_GEOMETRIQUE_t, POSITION_GEOMETRIQUE_t0})
    li.push_back(TypeQuelconque(e, SIG11, pos));
  const Grandeur_coordonnee vec{Coordonnee(n_e)};
  for (EnumTypeQuelconque e : {VECT_LINE, VECT_LINE_SUIV}) li.push_back(TypeQuelconque(e, SIG11, vec));
  const Grandeur_scalaire_entier n(0.);
  for (EnumTypeQuelconque e : {NUM_ELEMENT, NUM_MAIL_ELEM, NUM_ARETE, NUM_PTI}) li.push_back(TypeQuelconque(e, SIG11, n));
  return li;
}

void ElemMeca::Grandeur_particuliere_face(bool absolue, List_io<TypeQuelconque>& liTQ, int num_face, int iteg)
{
  // The last argument separates faces from edges: it selects the strain computers, the loads that
  // may be read and which of NUM_FACE and NUM_ARETE is written.
  Grandeur_particuliere_frontiere(absolue, liTQ, num_face, iteg, true);
}

void ElemMeca::Grandeur_particuliere_arete(bool absolue, List_io<TypeQuelconque>& liTQ, int num_arete, int iteg)
{
  Grandeur_particuliere_frontiere(absolue, liTQ, num_arete, iteg, false);
}

// Common filling for faces and edges. The entity's own strain computer is put on the point and
// supplies positions and base vectors, while loads are read from the stored records. Whatever does
// not apply to the entity keeps its default.
void ElemMeca::Grandeur_particuliere_frontiere(bool absolue, List_io<TypeQuelconque>& liTQ, int num, int iteg,
                                               bool face)
{
  // Done ahead of the early return below, so the caller never gets back values from a previous
  // query.
  for (TypeQuelconque& q : liTQ) q.Grandeur_pointee()->InitParDefaut();
  // the faces of an axisymmetric element are generated by its edges
  const bool par_arete = !face || ParaGlob::AxiSymetrie();
  // Only the choice of computer changes for an axisymmetric element. Its face 2 uses defArete(2),
  // yet is still treated as a face: NUM_FACE receives 2 and the face loads are read.
  const Tableau<Deformation*>& defs = par_arete ? defArete : defSurf;
  if (num < 1 || num > defs.Taille() || defs(num) == nullptr) return;  // no load computed there yet
  Deformation& def = *defs(num);
  // Placed after the early return because it needs an existing computer, and before the change of
  // point that it has to undo.
  const RetourPoint remise{def};
  def.ChangeNumInteg(iteg);
  // The bases depend on the current integration point, so this call must follow ChangeNumInteg.
  const Met_abstraite::Expli_t_tdt& ex = def.Cal_explicit_tdt(true);
  // Local copies at 0, t and t+dt, used for the frame changes and the normals in the loop below.
  const BaseB giB_0(*ex.giB_0), giB_t(*ex.giB_t), giB_tdt(*ex.giB_tdt);
  const LesChargeExtSurElement* ch = lesChargesExt;
  // the record of point iteg of entity num in a load table, or null
  auto releve = [&](const auto* table) -> decltype(&(*table)(1)(1)) {
    // Only the upper bound of num is tested, since the early return has already excluded values
    // below 1. The table is null-tested before its size is read.
    if (ch == nullptr || table == nullptr || num > table->Taille()) return nullptr;
    const auto& pts = (*table)(num);
    // Here iteg is checked on both sides: a load record may hold fewer points than asked for, and
    // null then leaves the item at its default.
    return (iteg >= 1 && iteg <= pts.Taille()) ? &pts(iteg) : nullptr;
  };
  auto coor = [](TypeQuelconque::Grandeur& g) -> Coordonnee* {
    auto* v = dynamic_cast<Grandeur_coordonnee*>(&g);
    return v ? &v->ConteneurCoordonnee() : nullptr;
  };
  auto entier = [](TypeQuelconque::Grandeur& g) -> int* {
    auto* v = dynamic_cast<Grandeur_scalaire_entier*>(&g);
    return v ? v->ConteneurEntier() : nullptr;
  };
  ChangementRepere repere;
  for (TypeQuelconque& q : liTQ)
  {
    if (!q.Activite()) continue;
    // The number of base vectors comes from the entity's own base, not from the element's metric
    // as in Grandeur_particuliere.
    if (q.TypeExpressionGrandeur() == 0) repere.Change(q, def, giB_tdt.NbVecteur(), absolue);
    TypeQuelconque::Grandeur& g = *q.Grandeur_pointee();
    // A container of another class gives null, and the cases below then write nothing.
    Coordonnee* c = coor(g);
    int* i = entier(g);
    const EnumTypeQuelconque e = q.EnuTypeQuelconque().EnumTQ();
    const bool sur_face = face, sur_arete = !face;
    switch (e)
    {
      case POSITION_GEOMETRIQUE: if (c) *c = def.Position_tdt(); break;
      case POSITION_GEOMETRIQUE_t: if (c) *c = def.Position_t(); break;
      case POSITION_GEOMETRIQUE_t0: if (c) *c = def.Position_0(); break;
      case NUM_ELEMENT: if (i) *i = Num_elt_const(); break;
      case NUM_MAIL_ELEM: if (i) *i = Num_maillage(); break;
      case NUM_PTI: if (i) *i = iteg; break;
      // The number of the other kind of entity stays at its default: an edge query never fills
      // NUM_FACE.
      case NUM_FACE: if (i && sur_face) *i = num; break;
      case NUM_ARETE: if (i && sur_arete) *i = num; break;
      case VECT_PRESSION:
      case PRESSION_SCALAIRE:
        // The vector and the scalar come from the same pressure record, so the two items agree
        // when both are requested.
        if (sur_face && ch != nullptr)
          if (const Pression_appliquee* r = releve(ch->LesPressionsExternes()))
          {
            if (e == VECT_PRESSION && c) *c = r->P;
            if (e == PRESSION_SCALAIRE)
              if (auto* d = dynamic_cast<Grandeur_scalaire_double*>(&g)) *d->ConteneurDouble() = r->press;
          }
        break;
      case VECT_DIR_FIXE:
        if (sur_face && c && ch != nullptr)
          if (const Coordonnee* r = releve(ch->LesEffortsDirFixe())) *c = *r;
        break;
      case VECT_SURF_SUIV:
        if (sur_face && c && ch != nullptr)
          if (const Coordonnee* r = releve(ch->LesPressDir())) *c = *r;
        break;
      case VECT_HYDRODYNA_Fn:
      case VECT_HYDRODYNA_Ft:
      case VECT_HYDRODYNA_T:
        // One record holds the three hydrodynamic parts; the identifier picks F_n, F_t or T.
        if (sur_face && c && ch != nullptr)
          if (const Force_hydroDyna* r = releve(ch->LesHydroDyna()))
            *c = (e == VECT_HYDRODYNA_Fn) ? r->F_n : (e == VECT_HYDRODYNA_Ft) ? r->F_t : r->T;
        break;
      case VECT_LINE:
        // Line loads are read for true edges only, not for an edge that stands for an axisymmetric
        // face.
        if (sur_arete && c && ch != nullptr)
          if (const Coordonnee* r = releve(ch->LesLineique())) *c = *r;
        break;
      case VECT_LINE_SUIV:
        if (sur_arete && c && ch != nullptr)
          if (const Coordonnee* r = releve(ch->LesLineiqueSuiveuse())) *c = *r;
        break;
      case NN_SURF:
      case NN_SURF_t:
      case NN_SURF_t0:
      {
        if (!sur_face || c == nullptr) break;
        // Each normal is built on the base of its own time, so the three differ when the face
        // turns.
        const BaseB& b = (e == NN_SURF) ? giB_tdt : (e == NN_SURF_t) ? giB_t : giB_0;
        // A vector product needs two tangent vectors in a space of dimension 3; any other base
        // leaves the normal at its default.
        if (b.NbVecteur() == 2 && b.Dimension() == 3)
        {
          *c = Util::ProdVec_coorBN(b(1), b(2));
          // The product's length depends on the tangents: (2,0,0) and (0,3,0) give one of length
          // 6, reduced here to a unit vector. Swapping the tangents would reverse the normal.
          c->Normer();
        }
        else if (ParaGlob::NiveauImpression() > 0)
          // the edge standing for a face of an axisymmetric element has no normal here
          std::cout << "\n *** attention il ne s'agit pas d'un element 2D," << " le vecteur normal ne sera pas disponible"
                    << std::endl;
        break;
      }
      default: break;
    }
  }
}
