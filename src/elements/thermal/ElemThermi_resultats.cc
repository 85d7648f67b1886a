// Results of the thermal element base: the names it offers, their values at a point in
// global components, the particular quantities of the strain computer and the laws, the
// transfers of point values to the nodes and the text report of the points.
//
// The gradient (covariant) and the flux (contravariant) are stored on the element's own
// base vectors; they are carried to the global frame with the bases at t+dt, summing over
// the base vectors the point has (one for a bar, whatever the space), so that a global
// vector always has the space dimension.

#include <iomanip>
#include <iostream>
#include <list>
#include <ostream>

#include "Resolin/Mat_pleine.h"
#include "containers/List_io.h"
#include "elements/ChangementRepere.h"
#include "elements/TransfertAuxNoeuds.h"
#include "elements/thermal/ElemThermi.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Enum_PiPoCo.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "kinematics/Deformation.h"
#include "points/LesPtIntegThermiInterne.h"
#include "points/PtIntegThermiInterne.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

// v := sum_j c_j g(j), over the components of c that the base has, v of the space dimension.
template <class C, class B>
void Global_thermi(const C& c, const B& g, Coordonnee& v)
{
  const int d = ParaGlob::Dimension();
  // The result is brought to the space dimension whatever the caller passed, and cleared because
  // the loop below accumulates. The same vector can thus serve for point after point.
  if (v.Dimension() != d) v.Change_dim(d);
  v.Zero();
  // The sum stops at the shorter of the two lengths. For a bar in space with c = (2) and g(1) =
  // (0, 3, 0), n is 1 and v becomes (0, 6, 0). Components of v beyond those of the base vectors
  // stay 0.
  const int n = c.Dimension() < g.NbVecteur() ? c.Dimension() : g.NbVecteur();
  const int m = g.Dimension() < d ? g.Dimension() : d;
  for (int j = 1; j <= n; ++j)
    for (int k = 1; k <= m; ++k) v(k) += c(j) * g(j)(k);
}

// The quantities of the metric that the outputs need, asked on the first output of the kind.
void Declare_sorties_thermi(Met_abstraite* metrique, int cas)
{
  // Only cases 1 and 2 make the request; 11 and 12, which lead to the same computations, rely on
  // an earlier one. The callers do this before asking for the bases, so that the metric already
  // knows what it has to supply.
  if ((cas != 1 && cas != 2) || metrique == nullptr) return;
  Tableau<Enum_variable_metrique> plus(5);
  plus(1) = iM0;
  plus(2) = iMt;
  plus(3) = iMtdt;
  plus(4) = igiH_0;
  plus(5) = igijHH_0;
  metrique->PlusInitVariables(plus);
}

// Bases at t+dt of the current point of def, from the implicit (1, 11) or the explicit
// (2, 12) computation; false for another case.
bool Bases_thermi(Deformation& def, int cas, const BaseB*& giB, const BaseH*& giH)
{
  // On success giB and giH point to bases that belong to the metric side, not to the caller, who
  // must not free them. On failure they are left as they were.
  Met_abstraite::InfoImp ex;
  if (cas == 1 || cas == 11)
    ex = def.RemontImp();
  else if (cas == 2 || cas == 12)
    ex = def.RemontExp_tdt();
  else
    return false;
  giB = ex.giB_tdt;
  giH = ex.giH_tdt;
  return true;
}

// The global vectors of a point: flux, gradient, its rate and its increment.
struct VecteursThermi
{
  Coordonnee fluxD, gradT, DgradT, DeltagradT;
  void Calcule(const PtIntegThermiInterne& pt, const BaseB& giB, const BaseH& giH)
  {
    // Each vector goes with the dual kind of base: the contravariant flux with the covariant
    // vectors giB, the covariant gradients with the contravariant vectors giH. Crossing them would
    // give wrong components as soon as the base is not orthonormal.
    Global_thermi(pt.FluxH_const(), giB, fluxD);
    Global_thermi(pt.GradTB_const(), giH, gradT);
    Global_thermi(pt.DgradTB_const(), giH, DgradT);
    Global_thermi(pt.DeltaGradTB_const(), giH, DeltagradT);
  }
};

// Component i of c, 0 beyond its dimension.
double Comp_thermi(const Coordonnee& c, int i) { return i <= c.Dimension() ? c(i) : 0.; }

}  // namespace

// ---------------------------------------------------------------- catalogue

List_io<Ddl_enum_etendu> ElemThermi::Les_type_de_ddl_internes(bool) const
{
  // The order of insertion is the order in which names are offered. In 2D it is TEMP, two
  // components each of flux, gradient and gradient rate, the three norms, possibly ERREUR, then X2
  // and X1, the positions running backwards.
  List_io<Ddl_enum_etendu> li;
  const int d = ParaGlob::Dimension();
  li.push_back(Ddl_enum_etendu(TEMP));
  // Adding i to the first member relies on the components of a family having consecutive values in
  // Enum_ddl.
  for (Enum_ddl famille : {FLUXD1, GRADT1, DGRADT1})
    for (int i = 0; i < d; ++i) li.push_back(Ddl_enum_etendu(static_cast<Enum_ddl>(famille + i)));
  // Valeur_multi recognises these names by comparing the strings exactly, so a change of spelling
  // here must be made there too.
  for (const char* nom : {"norme_gradT", "norme_DgradT", "norme_dens_flux"})
    li.push_back(Ddl_enum_etendu(std::string(nom)));
  // Offered only once an error has been stored for the element, so the list can change during a
  // computation.
  if (erreur_flux != nullptr) li.push_back(Ddl_enum_etendu(ERREUR));
  for (int i = d; i >= 1; --i) li.push_back(Ddl_enum_etendu(static_cast<Enum_ddl>(X1 + i - 1)));
  return li;
}

List_io<TypeQuelconque> ElemThermi::Les_type_evolues_internes(bool) const
{
  List_io<TypeQuelconque> li;
  // One model of the space dimension serves for all four entries. Their kinds are among those that
  // Valeurs_Tensorielles knows how to fill.
  const Grandeur_coordonnee g{Coordonnee(ParaGlob::Dimension())};
  li.push_back(TypeQuelconque(FLUXD, FLUXD1, g));
  li.push_back(TypeQuelconque(GRADT, GRADT1, g));
  li.push_back(TypeQuelconque(DGRADT, DGRADT1, g));
  li.push_back(TypeQuelconque(POSITION_GEOMETRIQUE, FLUXD1, g));
  return li;
}

List_io<TypeQuelconque> ElemThermi::Les_types_particuliers_internes(bool absolue) const
{
  List_io<TypeQuelconque> li;
  // Strain computer and laws add their own entries, and those that are absent are passed over. The
  // volume entries come last and are filled by Grandeur_particuliere itself.
  if (defo != nullptr) defo->ListeGrandeurs_particulieres(absolue, li);
  if (loi_thermo != nullptr) loi_thermo->ListeGrandeurs_particulieres(absolue, li);
  if (loi_meca != nullptr) loi_meca->ListeGrandeurs_particulieres(absolue, li);
  li.push_back(TypeQuelconque(VOLUME_ELEMENT, SIG11, Grandeur_scalaire_double(0.)));
  // The volume relative to the reference planes makes sense only for a surface in 3D, and has one
  // component per plane, hence the fixed size of 3.
  if (ParaGlob::Dimension() == 3 && Type_geom_generique(Id_geometrie()) == SURFACE)
    li.push_back(TypeQuelconque(VOL_ELEM_AVEC_PLAN_REF, SIG11, Grandeur_coordonnee(Coordonnee(3))));
  return li;
}

namespace {
// Marked noreturn so that the methods below, which promise a list, may end without returning one.
// The output is flushed before the exception leaves, so that the message is not held back in the
// buffer.
[[noreturn]] void Non_implantee_thermi(const char* lieu)
{
  std::cout << "\n **** méthode  non implantée **** " << lieu;
  std::cout.flush();
  Sortie(1);
  throw ErrSortieFinale();  // not reached: Sortie always throws
}
}  // namespace

List_io<TypeQuelconque> ElemThermi::Les_type_quelconque_de_face(bool) const
{
  Non_implantee_thermi("\n List_io <TypeQuelconque> ElemThermi::Les_type_quelconque_de_face(.... ");
}
List_io<TypeQuelconque> ElemThermi::Les_type_quelconque_de_arete(bool) const
{
  Non_implantee_thermi("\n List_io <TypeQuelconque> ElemThermi::Les_type_quelconque_de_arete(.... ");
}
void ElemThermi::Grandeur_particuliere_face(bool, List_io<TypeQuelconque>&, int, int)
{
  Non_implantee_thermi("\n List_io <TypeQuelconque> ElemThermi::Grandeur_particuliere_face(.... ");
}
void ElemThermi::Grandeur_particuliere_arete(bool, List_io<TypeQuelconque>&, int, int)
{
  Non_implantee_thermi("\n List_io <TypeQuelconque> ElemThermi::Grandeur_particuliere_arete(.... ");
}

// ---------------------------------------------------------------- particular quantities

void ElemThermi::Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, int iteg)
{
  // One entry per quantity of liTQ, all starting at 0, handed to the mechanical law and then to
  // the thermal one.
  std::list<int> decal(liTQ.size(), 0);
  // A point without saved data gets a null pointer instead of an index beyond the table. The two
  // laws are protected in the same way below.
  defo->Mise_a_jour_data_specif(iteg <= save_defo.Taille() ? save_defo(iteg) : nullptr);
  defo->Grandeur_particuliere(absolue, liTQ);
  if (loi_meca != nullptr)
    loi_meca->Grandeur_particuliere(absolue, liTQ, iteg <= save_loi_meca.Taille() ? save_loi_meca(iteg) : nullptr,
                                    decal);
  if (loi_thermo != nullptr)
    loi_thermo->Grandeur_particuliere(absolue, liTQ,
                                      iteg <= save_loi_thermo.Taille() ? save_loi_thermo(iteg) : nullptr, decal);
  // The frame changes in the loop use defo, so point iteg must be current before it starts.
  defo->ChangeNumInteg(iteg);
  ChangementRepere repere;
  for (TypeQuelconque& q : liTQ)
  {
    // Inactive quantities are left exactly as they are, with neither a frame change nor a volume.
    if (!q.Activite()) continue;
    // The frame change is applied only to expressions of type 0 and comes before the volumes are
    // written, so those are stored as computed.
    if (q.TypeExpressionGrandeur() == 0) repere.Change(q, *defo, metrique->Dim_vec_base(), absolue);
    TypeQuelconque::Grandeur& g = *q.Grandeur_pointee();
    switch (q.EnuTypeQuelconque().EnumTQ())
    {
      case VOLUME_ELEMENT:
        // The cast checks the container before writing: a quantity with the right name but another
        // container is left alone.
        if (auto* v = dynamic_cast<Grandeur_scalaire_double*>(&g)) *v->ConteneurDouble() = Volume();
        break;
      case VOL_ELEM_AVEC_PLAN_REF:
        if (auto* v = dynamic_cast<Grandeur_coordonnee*>(&g)) v->ConteneurCoordonnee() = VolumePlan();
        break;
      default: break;
    }
  }
  LibereTenseur();
}

// ---------------------------------------------------------------- values at a point

Tableau<double> ElemThermi::Valeur_multi(bool, Enum_dure, const List_io<Ddl_enum_etendu>& enu, int iteg, int cas)
{
  // The answer has one slot per requested item, in the order of enu. Slots start at 0 and an item
  // that is not recognised keeps that 0, with a message.
  Tableau<double> tab(static_cast<int>(enu.size()), 0.);
  defo->ChangeNumInteg(iteg);
  Declare_sorties_thermi(metrique, cas);
  const BaseB* giB = nullptr;
  const BaseH* giH = nullptr;
  // Sortie throws, so the code below never sees null bases.
  if (!Bases_thermi(*defo, cas, giB, giH))
  {
    std::cout << "\n erreur, cas non prevu! " << "\n ElemThermi::Valeur_multi(...";
    Sortie(1);
  }
  // The position is computed only if at least one coordinate is requested. Otherwise M stays
  // empty, which does no harm because no coordinate branch will read it.
  bool position = false;
  for (const Ddl_enum_etendu& e : enu)
    if (Meme_famille(e.Enum(), X1)) position = true;
  Coordonnee M;
  if (position) M = defo->Position_tdt();
  const PtIntegThermiInterne& pt = (*pts_thermi)(iteg);
  VecteursThermi v;
  // The four global vectors are computed once for the point, before the loop, and the requests
  // then only pick components from them.
  v.Calcule(pt, *giB, *giH);
  int k = 0;
  for (const Ddl_enum_etendu& e : enu)
  {
    // Advanced at the top of the loop so that the slot stays in line with the item even when an
    // item is not recognised.
    ++k;
    double& val = tab(k);
    bool connu = true;
    // An empty name marks an ordinary unknown, identified by its enum value; anything else is
    // identified by its name.
    if (e.Nom_vide())
    {
      const Enum_ddl en = e.Enum();
      // The range tests and the subtractions rely on consecutive enum values: GRADT2 - GRADT1 + 1
      // gives component 2. A component beyond the space dimension, such as FLUXD3 in 2D, comes out
      // as 0 through Comp_thermi.
      if (en >= X1 && en <= X3)
        val = Comp_thermi(M, en - X1 + 1);
      else if (en == TEMP)
        val = pt.Temperature_const();
      else if (en >= FLUXD1 && en <= FLUXD3)
        val = Comp_thermi(v.fluxD, en - FLUXD1 + 1);
      else if (en >= GRADT1 && en <= GRADT3)
        val = Comp_thermi(v.gradT, en - GRADT1 + 1);
      else if (en >= DGRADT1 && en <= DGRADT3)
        val = Comp_thermi(v.DgradT, en - DGRADT1 + 1);
      else
        connu = false;
    }
    else
    {
      // The increment of the gradient is recognised by its form: "DeltagradT2" has 11 characters,
      // and its last one minus '0' gives component 2. The length is tested first, which is what
      // makes reading nom[10] valid.
      const std::string nom = e.Nom();
      if (nom == "norme_gradT")
        val = pt.Norme_gradT_const();
      else if (nom == "norme_DgradT")
        val = pt.Norme_DGradT_const();
      else if (nom == "norme_dens_flux")
        val = pt.Norme_flux_const();
      else if (nom.size() == 11 && nom.compare(0, 10, "DeltagradT") == 0 && nom[10] >= '1' && nom[10] <= '3')
        val = Comp_thermi(v.DeltagradT, nom[10] - '0');
      else
        connu = false;
    }
    if (connu) continue;
    // An unknown item does not stop the output: it is reported, and the remaining ones are still
    // processed.
    std::cout << "\n cas de ddl actuellement non traite "
              << "\n pas de ddl " << e.Nom_plein() << "  dans l'element "
              << "\n ou cas non implante pour l'instant"
              << "\n ElemThermi::Valeur_multi(....";
  }
  LibereTenseur();
  return tab;
}

// Works in two passes: the first finds where each requested quantity is stored in enu, the second
// computes the requested ones straight into those places. A null pointer means "not requested".
// There is one pointer per kind, so enu should hold each kind once.
void ElemThermi::Valeurs_Tensorielles(bool, Enum_dure, List_io<TypeQuelconque>& enu, int iteg, int cas)
{
  Coordonnee* fluxD = nullptr;
  Coordonnee* gradT = nullptr;
  Coordonnee* DgradT = nullptr;
  Coordonnee* DeltagradT = nullptr;
  Coordonnee* position = nullptr;
  for (TypeQuelconque& q : enu)
  {
    // Null when the container is not a coordinate vector; the item is then handled as one that is
    // not covered, even if its kind is known.
    auto* gc = dynamic_cast<Grandeur_coordonnee*>(q.Grandeur_pointee());
    Coordonnee** cible = nullptr;
    switch (q.EnuTypeQuelconque().EnumTQ())
    {
      case FLUXD: cible = &fluxD; break;
      case GRADT: cible = &gradT; break;
      case DGRADT: cible = &DgradT; break;
      case DELTAGRADT: cible = &DeltagradT; break;
      case POSITION_GEOMETRIQUE: cible = &position; break;
      default: break;
    }
    // The pointer aims at the vector inside the list item, so the list must not be altered until
    // the second pass is over.
    if (cible != nullptr && gc != nullptr)
    {
      *cible = &gc->ConteneurCoordonnee();
      continue;
    }
    // Reset to its default so that the item does not keep a value from another point or element,
    // which would pass for a result.
    q.Grandeur_pointee()->InitParDefaut();
    if (ParaGlob::NiveauImpression() >= 1)
    {
      std::cout << "\nWarning : attention cas non traite: " << q.EnuTypeQuelconque().NomPlein() << "!\n";
      if (ParaGlob::NiveauImpression() > 5) std::cout << "\n ElemThermi::Valeurs_Tensorielles(....";
    }
  }
  // The point is selected before the bases are asked for, since both they and the position are
  // those of the current point.
  defo->ChangeNumInteg(iteg);
  Declare_sorties_thermi(metrique, cas);
  const BaseB* giB = nullptr;
  const BaseH* giH = nullptr;
  if (!Bases_thermi(*defo, cas, giB, giH))
  {
    std::cout << "\n erreur, cas non prevu! " << "\n ElemThermi::Valeurs_Tensorielles(...";
    Sortie(1);
  }
  const PtIntegThermiInterne& pt = (*pts_thermi)(iteg);
  // Only what was requested is computed. Global_thermi gives the receiving vector the space
  // dimension, so its size on entry does not matter.
  if (fluxD != nullptr) Global_thermi(pt.FluxH_const(), *giB, *fluxD);
  if (gradT != nullptr) Global_thermi(pt.GradTB_const(), *giH, *gradT);
  if (DgradT != nullptr) Global_thermi(pt.DgradTB_const(), *giH, *DgradT);
  if (DeltagradT != nullptr) Global_thermi(pt.DeltaGradTB_const(), *giH, *DeltagradT);
  if (position != nullptr) *position = defo->Position_tdt();
  LibereTenseur();
}

// ---------------------------------------------------------------- transfers to the nodes

void ElemThermi::TransfertAjoutAuNoeuds(const List_io<Ddl_enum_etendu>& lietendu,
                                        const Tableau<Tableau<double> >& tab_val, int cas)
{
  TransfertAuxNoeuds::Ddl_etendus(*this, lietendu, tab_val, cas);
}

void ElemThermi::TransfertAjoutAuNoeuds(const Tableau<List_io<TypeQuelconque> >& tab_liQ,
                                        List_io<TypeQuelconque>& liQ_travail, int cas)
{
  // For plates and shells the transfer uses the count of surface points and not the total, which
  // also includes those through the thickness. For other elements it is the number of stored
  // points, or 0 when none have been created.
  const Enum_PiPoCo pipoco = PoutrePlaqueCoque();
  const int nb_pti = (pipoco == PLAQUE || pipoco == COQUE) ? NbPtIntegSurface(FLUXD1)
                                                            : (pts_thermi != nullptr ? pts_thermi->NbPti() : 0);
  TransfertAuxNoeuds::Grandeurs(*this, nb_pti, tab_liQ, liQ_travail, cas,
                                "\n ElemThermi::TransfertAjoutAuNoeuds(... ");
}

void ElemThermi::Accumul_aux_noeuds(const List_io<Ddl_enum_etendu>&, List_io<TypeQuelconque>& liQ, int)
{
  // no load is recorded by the thermal elements: nothing to carry
  for (const TypeQuelconque& q : liQ)
    std::cout << "\n cas de grandeur actuellement non traité "
              << "\n pas de grandeur " << q.EnuTypeQuelconque().NomPlein() << "  dans l'element "
              << "\n ou cas non implante pour l'instant";
}

// ---------------------------------------------------------------- report of the points

namespace {

// Puts back the stream's format and releases the tensor temporaries, whatever the exit.
struct RemiseAffichageThermi
{
  // A reference, so the stream must outlive this object, which holds for a local object built on a
  // stream received as argument.
  std::ostream& sort;
  std::ios::fmtflags flags;
  std::streamsize precision;
  // Precision is not part of the format flags and is therefore saved separately. The width needs
  // no saving: a stream resets it after each formatted value.
  explicit RemiseAffichageThermi(std::ostream& s) : sort(s), flags(s.flags()), precision(s.precision()) {}
  ~RemiseAffichageThermi()
  {
    sort.flags(flags);
    sort.precision(precision);
    LibereTenseur();
  }
};

// Components 1..n of a vector in fields of 16, each followed by a blank (blanc) or
// separated by blanks with none after the last.
template <class V>
void Valeurs_thermi(std::ostream& s, const V& v, int n, bool blanc)
{
  for (int i = 1; i <= n; ++i)
  {
    // The width is set again for every value because it applies to the next output only. v must
    // have at least n components; the callers choose n accordingly.
    s << std::setw(16) << v(i);
    if (blanc || i < n) s << " ";
  }
}

struct TitreThermi
{
  const char* titre;
  const char* label;
};
// The order is that of the block numbers 1 to 10, read as titres_thermi[num - 1]. Block 11, the
// data of the law, writes its own heading. The spaces and line ends belong to the report's layout.
const TitreThermi titres_thermi[10] = {
    {"\nGradient de temperature dans repere global", "\n        gradT     "},
    {"\nGradient de temperature  dans repere global", "\n       gradTB     "},
    {"\nDensite de flux dans repere global", "\n       fluxD     "},
    {"\nDensite de flux dans repere local", "\n     fluxDH     "},
    {"\nVitesse du gradient de temperature dans repere global", "\n     DgradT     "},
    {"\nVitesse du gradient de temperature dans repere local", "\n     DgradTB        "},
    {"\n norme gradT ", "\n     norme_gradT   "},
    {"\n norme DgradT  ", "\n     norme_DGradT     "},
    {"\n norme  fluxD ", "\n     norme_flux    "},
    {"\n Temperature ", "\n       temperature     "}};

}  // namespace

// Walks the points and writes the coordinates, then the eleven blocks of each point. The vectors
// declared before the loop are reused, since Global_thermi clears them at each point.
void ElemThermi::VarDualSort(std::ostream& sort, Tableau<std::string>& tab, int, int cas)
{
  // Built before anything is written, so that the format of sort is restored even if a law or the
  // metric throws midway.
  RemiseAffichageThermi remise(sort);
  Declare_sorties_thermi(metrique, cas);
  Coordonnee fluxD, gradT, DgradT;
  int p = 1;
  // p follows the strain computer's own counter and indexes the stored points, so the two must
  // advance together. DernierPtInteg is true as long as there is a point to treat.
  for (defo->PremierPtInteg(); defo->DernierPtInteg(); defo->NevezPtInteg(), ++p)
  {
    // Cases 1 and 11 use the implicit computation and any other value the explicit one; unlike
    // Bases_thermi, nothing is refused here.
    const Met_abstraite::InfoImp ex = (cas == 1 || cas == 11) ? defo->RemontImp() : defo->RemontExp_tdt();
    PtIntegThermiInterne& pt = (*pts_thermi)(p);
    Global_thermi(pt.FluxH(), *ex.giB_tdt, fluxD);
    Global_thermi(pt.GradTB(), *ex.giH_tdt, gradT);
    Global_thermi(pt.DgradTB(), *ex.giH_tdt, DgradT);
    sort << "\n=================== Point d'integration [[[ " << p << " ]]] ==================";
    sort << "\nCoordonnees avant deformation  ";
    ex.M0->Affiche(sort, 16);
    sort << "\nCoordonnees apres deformation  ";
    ex.Mtdt->Affiche(sort, 16);
    sort << " \n    et les variations          ";
    (*ex.Mtdt - *ex.M0).Affiche(sort, 16);
    // A non-empty tab limits the report to the coordinates already written; the blocks of values
    // are skipped for the point.
    if (tab.Taille() != 0) continue;
    // A point without saved law data gives null, and block 11 then writes nothing.
    CompThermoPhysiqueAbstraite::SaveResul* save = p <= save_loi_thermo.Taille() ? save_loi_thermo(p) : nullptr;
    for (int num = 1; num <= 11; ++num)
      AffDefCont(sort, save, pt.GradTB(), gradT, pt.Norme_gradT(), pt.DgradTB(), DgradT, pt.Norme_DGradT(),
                 pt.FluxH(), fluxD, pt.Norme_flux(), pt.Temperature(), num);
  }
}

void ElemThermi::AffDefCont(std::ostream& sort, CompThermoPhysiqueAbstraite::SaveResul* saveDon, CoordonneeB& gradTB,
                            Coordonnee& gradT, double& normeGradT, CoordonneeB& DgradTB, Coordonnee& DgradT,
                            double& normeDgradT, CoordonneeH& fluxDH, Coordonnee& fluxD, double& normeFlux,
                            double& temperature, int num)
{
  // The form depends on the number of components of the stored flux and so on the element, not on
  // the space: a bar in 3D takes the 1D form. Another count writes only a message on standard
  // output, and sort receives nothing.
  switch (fluxDH.Dimension())
  {
    case 1:
      AffDefCont1D(sort, saveDon, gradTB, gradT, normeGradT, DgradTB, DgradT, normeDgradT, fluxDH, fluxD, normeFlux,
                   temperature, num);
      break;
    case 2:
      AffDefCont2D(sort, saveDon, gradTB, gradT, normeGradT, DgradTB, DgradT, normeDgradT, fluxDH, fluxD, normeFlux,
                   temperature, num);
      break;
    case 3:
      AffDefCont3D(sort, saveDon, gradTB, gradT, normeGradT, DgradTB, DgradT, normeDgradT, fluxDH, fluxD, normeFlux,
                   temperature, num);
      break;
    default:
      std::cout << "\nerreur seules les cas 1D 2D 3D sont pris considere  et non " << fluxDH.Dimension()
                << "\nElemThermi::AffDefCont( etc ...";
  }
}

namespace {

// Block num of a point in the form of dimension dim (1, 2 or 3): the title, the label
// (followed by an end of line in 2D and 3D), then the values. In 1D the global vectors
// give their space-dimension components too (those of a bar in a plane or in space);
// every value is separated by a blank, none after the last. In 2D the global vectors give
// the space-dimension components and the stored ones as many as the gradient has, in 3D
// three each, every value followed by a blank. false for num outside 1..11.
bool Bloc_thermi(std::ostream& sort, const CompThermoPhysiqueAbstraite* loi,
                 CompThermoPhysiqueAbstraite::SaveResul* saveDon, const CoordonneeB& gradTB, const Coordonnee& gradT,
                 double normeGradT, const CoordonneeB& DgradTB, const Coordonnee& DgradT, double normeDgradT,
                 const CoordonneeH& fluxDH, const Coordonnee& fluxD, double normeFlux, double temperature, int num,
                 int dim)
{
  // Tested before anything is written, so a refused number leaves sort untouched and the caller
  // can issue the message. It also keeps the table index below within 0 to 9.
  if (num < 1 || num > 11) return false;
  if (num == 11)
  {
    // Having nothing saved is not an error: the block is omitted with its heading and the number
    // still counts as handled.
    if (saveDon == nullptr) return true;
    sort << "\ngrandeurs attachees a la loi et au point ";
    if (loi != nullptr) loi->AfficheDataSpecif(sort, saveDon);
    return true;
  }
  const TitreThermi& t = titres_thermi[num - 1];
  sort << t.titre << t.label;
  if (dim > 1) sort << "\n";
  const bool blanc = dim > 1;
  // For a bar in space dim is 1, which gives three global values and one local value. For a
  // surface in space dim is 2, with three global values and two local ones when the gradient has
  // two components.
  const int n_global = dim == 3 ? 3 : ParaGlob::Dimension();
  const int n_local = dim == 3 ? 3 : (dim == 2 ? gradTB.Dimension() : 1);
  switch (num)
  {
    case 1: Valeurs_thermi(sort, gradT, n_global, blanc); break;
    case 2: Valeurs_thermi(sort, gradTB, n_local, blanc); break;
    case 3: Valeurs_thermi(sort, fluxD, n_global, blanc); break;
    case 4: Valeurs_thermi(sort, fluxDH, n_local, blanc); break;
    case 5: Valeurs_thermi(sort, DgradT, n_global, blanc); break;
    case 6: Valeurs_thermi(sort, DgradTB, n_local, blanc); break;
    case 7: sort << std::setw(16) << normeGradT; break;
    case 8: sort << std::setw(16) << normeDgradT; break;
    case 9: sort << std::setw(16) << normeFlux; break;
    // Only 10 can arrive here: numbers outside the range and 11 have already returned.
    default: sort << std::setw(16) << temperature; break;
  }
  return true;
}

// The block, or the message of a num outside 1..11 on standard output, lieu (when given)
// ending it.
void Bloc_ou_message_thermi(std::ostream& sort, const CompThermoPhysiqueAbstraite* loi,
                            CompThermoPhysiqueAbstraite::SaveResul* saveDon, const CoordonneeB& gradTB,
                            const Coordonnee& gradT, double normeGradT, const CoordonneeB& DgradTB,
                            const Coordonnee& DgradT, double normeDgradT, const CoordonneeH& fluxDH,
                            const Coordonnee& fluxD, double normeFlux, double temperature, int num, int dim,
                            const char* lieu)
{
  // Bloc_thermi returns true for a block that was handled, even an empty one, so the message below
  // concerns the number alone. It goes to standard output and not into the report.
  if (Bloc_thermi(sort, loi, saveDon, gradTB, gradT, normeGradT, DgradTB, DgradT, normeDgradT, fluxDH, fluxD,
                  normeFlux, temperature, num, dim))
    return;
  std::cout << "\nerreur seules les cas de 1 a 11 sont pris en consideration  et non " << num;
  // Without lieu the message ends with neither a place nor an end of line, so the stream is not
  // flushed here.
  if (lieu != nullptr) std::cout << lieu << std::endl;
}

}  // namespace

void ElemThermi::AffDefCont1D(std::ostream& sort, CompThermoPhysiqueAbstraite::SaveResul* saveDon,
                              CoordonneeB& gradTB, Coordonnee& gradT, double& normeGradT, CoordonneeB& DgradTB,
                              Coordonnee& DgradT, double& normeDgradT, CoordonneeH& fluxDH, Coordonnee& fluxD,
                              double& normeFlux, double& temperature, int num)
{
  // The three forms differ only in the dimension passed and in the place named in the message;
  // changes of layout belong in Bloc_thermi.
  Bloc_ou_message_thermi(sort, loi_thermo, saveDon, gradTB, gradT, normeGradT, DgradTB, DgradT, normeDgradT, fluxDH,
                         fluxD, normeFlux, temperature, num, 1, "\nElemThermi::AffDefCont1D( etc ...");
}

void ElemThermi::AffDefCont2D(std::ostream& sort, CompThermoPhysiqueAbstraite::SaveResul* saveDon,
                              CoordonneeB& gradTB, Coordonnee& gradT, double& normeGradT, CoordonneeB& DgradTB,
                              Coordonnee& DgradT, double& normeDgradT, CoordonneeH& fluxDH, Coordonnee& fluxD,
                              double& normeFlux, double& temperature, int num)
{
  Bloc_ou_message_thermi(sort, loi_thermo, saveDon, gradTB, gradT, normeGradT, DgradTB, DgradT, normeDgradT, fluxDH,
                         fluxD, normeFlux, temperature, num, 2, "\nElemThermi::AffDefCont2D( etc ...");
}

void ElemThermi::AffDefCont3D(std::ostream& sort, CompThermoPhysiqueAbstraite::SaveResul* saveDon,
                              CoordonneeB& gradTB, Coordonnee& gradT, double& normeGradT, CoordonneeB& DgradTB,
                              Coordonnee& DgradT, double& normeDgradT, CoordonneeH& fluxDH, Coordonnee& fluxD,
                              double& normeFlux, double& temperature, int num)
{
  // The last argument is null, so a number outside the range is reported without naming this
  // method, unlike the 1D and 2D forms.
  Bloc_ou_message_thermi(sort, loi_thermo, saveDon, gradTB, gradT, normeGradT, DgradTB, DgradT, normeDgradT, fluxDH,
                         fluxD, normeFlux, temperature, num, 3, nullptr);
}
