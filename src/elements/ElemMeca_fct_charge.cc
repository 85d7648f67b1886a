// Arguments of the functions that scale the external loads: scalar values, geometric
// quantities of the loaded point, quantities of the material points (stress, strains)
// taken at the element's integration point nearest to a face or edge point, and the
// derivative of the function with respect to the point's position for the load stiffness.

#include <algorithm>
#include <cmath>
#include <vector>

#include "elements/ElemMeca.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "geometry/Coordonnee.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"

namespace {

// Shared work storage of the evaluations (they are not reentrant): the scalar values of
// the last evaluation, the lists a mixed list is parted into, and the order of its items.
Tableau<double>& Valeurs_scalaires_fct_charge()
{
  static Tableau<double> t;
  return t;
}
List_io<TypeQuelconque>& Liste_fct_charge(int i)
{
  static List_io<TypeQuelconque> l[3];
  return l[i];
}
std::vector<char>& Ordre_fct_charge()
{
  static std::vector<char> o;
  return o;
}

// Quantities of the loaded point itself, from its metric record.
bool Geometrique_fct_charge(EnumTypeQuelconque e)
{
  switch (e)
  {
    case POSITION_GEOMETRIQUE: case POSITION_GEOMETRIQUE_t: case POSITION_GEOMETRIQUE_t0: case DEPLACEMENT:
    case VITESSE: case ACCELERATION: case NN_SURF: case NN_SURF_t: case NN_SURF_t0: case REPERE_LOCAL_ORTHO:
    case REPERE_LOCAL_H: case REPERE_LOCAL_B: case NUM_ELEMENT: case NUM_MAIL_ELEM:
      return true;
    default:
      return false;
  }
}

// Quantities of the state of an integration point of the element.
bool Materielle_fct_charge(EnumTypeQuelconque e)
{
  switch (e)
  {
    case DEFORMATION_COURANTE: case VITESSE_DEFORMATION_COURANTE: case ALMANSI: case GREEN_LAGRANGE:
    case LOGARITHMIQUE: case DELTA_DEF: case ALMANSI_TOTAL: case GREEN_LAGRANGE_TOTAL: case LOGARITHMIQUE_TOTALE:
    case CONTRAINTE_COURANTE: case DEF_PRINCIPALES: case SIGMA_PRINCIPALES: case VIT_PRINCIPALES:
    case CONTRAINTE_MISES: case CONTRAINTE_TRESCA: case DEF_DUALE_MISES: case DEF_DUALE_MISES_MAXI:
    case DEF_EQUIVALENTE: case ERREUR_Q: case ERREUR_SIG_RELATIVE: case SPHERIQUE_EPS: case Q_EPS:
    case COS3PHI_EPS: case SPHERIQUE_SIG: case Q_SIG: case COS3PHI_SIG: case SPHERIQUE_DEPS: case Q_DEPS:
    case COS3PHI_DEPS: case DIRECTIONS_PRINC_SIGMA: case DIRECTIONS_PRINC_DEF: case DIRECTIONS_PRINC_D:
    case NUM_PTI:
      return true;
    default:
      return false;
  }
}

// Stops on an argument the element cannot give: one no mechanical element gives, or a
// quantity of the material points when the element has none (no law yet).
void Verifie_argument_fct_charge(const Fonction_nD& f, const TypeQuelconque& q, bool avec_points)
{
  const EnumTypeQuelconque e = q.EnuTypeQuelconque().EnumTQ();
  KV_VERIF(Geometrique_fct_charge(e) || (Materielle_fct_charge(e) && avec_points),
           "\n *** chargement avec la fonction nD " << f.NomFonction() << " : l'argument "
                                                    << q.EnuTypeQuelconque().NomPlein()
                                                    << " n'est pas disponible sur un element mecanique \n");
}

// Puts the items parted into lists 0 (geometric) and 1 (material) back into the
// function's list in their first order, also when the filling stops the run.
struct RemiseEnOrdre
{
  List_io<TypeQuelconque>& lq;
  ~RemiseEnOrdre()
  {
    for (char c : Ordre_fct_charge())
    {
      List_io<TypeQuelconque>& l = Liste_fct_charge(c);
      if (!l.empty()) lq.splice(lq.end(), l, l.begin());
    }
    Ordre_fct_charge().clear();
  }
};

}  // namespace

const Tableau<double>& ElemMeca::Valeurs_fct_charge(Fonction_nD& f, Deformation& D, const Met_abstraite::Impli* impli,
                                                    const Met_abstraite::Expli_t_tdt* expli_tdt,
                                                    const Met_abstraite::Expli* expli)
{
  List_io<Ddl_enum_etendu>& li = f.Li_enu_etendu_scalaire();
  List_io<TypeQuelconque>& lq = f.Li_equi_Quel_evolue();
  Tableau<double>& val = Valeurs_scalaires_fct_charge();
  if (li.empty())
    val.Change_taille(0);
  else
    Valeur_multi_interpoler_ou_calculer(true, TEMPS_tdt, li, D, impli, expli_tdt, expli, val);
  if (!lq.empty())
  {
    int nb_materielles = 0;
    const bool avec_points = deformation != nullptr && lesPtIntegMeca != nullptr;
    for (const TypeQuelconque& q : lq)
    {
      Verifie_argument_fct_charge(f, q, avec_points);
      if (Materielle_fct_charge(q.EnuTypeQuelconque().EnumTQ())) ++nb_materielles;
    }
    int pti = 0;
    if (nb_materielles > 0)
    {
      // the element's point nearest to the loaded point, both in the initial configuration
      // (a choice that the current positions do not change)
      const Coordonnee& M0 = D.Position_0();
      double x[3] = {0., 0., 0.};
      const int n = std::min(3, M0.Dimension());
      for (int i = 0; i < n; ++i) x[i] = M0(i + 1);
      Deformation& def = *deformation;
      const int avant = def.NumInteg();
      double d_min = 0.;
      for (int q = 1; q <= def.Phi1_Taille(); ++q)
      {
        def.ChangeNumInteg(q);
        const Coordonnee& P = def.Position_0();
        double d = 0.;
        for (int i = 0; i < n; ++i) d += (P(i + 1) - x[i]) * (P(i + 1) - x[i]);
        if (pti == 0 || d < d_min)
        {
          pti = q;
          d_min = d;
        }
      }
      if (avant >= 1 && avant <= def.Phi1_Taille()) def.ChangeNumInteg(avant);
    }
    if (nb_materielles == 0)
      Valeurs_Tensorielles_interpoler_ou_calculer(true, TEMPS_tdt, lq, D, impli, expli_tdt, expli);
    else if (nb_materielles == static_cast<int>(lq.size()))
      Valeurs_Tensorielles(true, TEMPS_tdt, lq, pti, 1);
    else
    {
      // parted into the two kinds, filled, and put back in order
      List_io<TypeQuelconque>& tout = Liste_fct_charge(2);
      tout.splice(tout.end(), lq);
      RemiseEnOrdre remise{lq};
      while (!tout.empty())
      {
        const char c = Materielle_fct_charge(tout.front().EnuTypeQuelconque().EnumTQ()) ? 1 : 0;
        Ordre_fct_charge().push_back(c);
        Liste_fct_charge(c).splice(Liste_fct_charge(c).end(), tout, tout.begin());
      }
      Valeurs_Tensorielles_interpoler_ou_calculer(true, TEMPS_tdt, Liste_fct_charge(0), D, impli, expli_tdt, expli);
      Valeurs_Tensorielles(true, TEMPS_tdt, Liste_fct_charge(1), pti, 1);
    }
  }
  return *f.Valeur_FnD_Evoluee(&val, &li, &lq);
}

const Tableau<double>& ElemMeca::Valeurs_fct_charge_pti(Fonction_nD& f, int p)
{
  List_io<Ddl_enum_etendu>& li = f.Li_enu_etendu_scalaire();
  List_io<TypeQuelconque>& lq = f.Li_equi_Quel_evolue();
  Tableau<double>& val = Valeurs_scalaires_fct_charge();
  val.Change_taille(static_cast<int>(li.size()));
  if (!li.empty()) Valeur_multi(true, TEMPS_tdt, li, p, -1, val);
  if (!lq.empty())
  {
    for (const TypeQuelconque& q : lq) Verifie_argument_fct_charge(f, q, true);
    Valeurs_Tensorielles(true, TEMPS_tdt, lq, p, -1);
  }
  return *f.Valeur_FnD_Evoluee(&val, &li, &lq);
}

bool ElemMeca::Gradient_fct_charge(Fonction_nD& f, int nv, double* dv)
{
  List_io<TypeQuelconque>& lq = f.Li_equi_Quel_evolue();
  // the arguments that move with the point: its position and its displacement
  Coordonnee* pos[2] = {nullptr, nullptr};
  int np = 0;
  for (TypeQuelconque& q : lq)
  {
    const EnumTypeQuelconque e = q.EnuTypeQuelconque().EnumTQ();
    if ((e != POSITION_GEOMETRIQUE && e != DEPLACEMENT) || np == 2) continue;
    auto* g = dynamic_cast<Grandeur_coordonnee*>(q.Grandeur_pointee());
    if (g != nullptr) pos[np++] = &g->ConteneurCoordonnee();
  }
  if (np == 0) return false;
  nv = std::min(nv, 3);
  List_io<Ddl_enum_etendu>& li = f.Li_enu_etendu_scalaire();
  Tableau<double>& val = Valeurs_scalaires_fct_charge();
  const int n = std::min(3, pos[0]->Dimension());
  for (int j = 1; j <= n; ++j)
  {
    double origine[2] = {0., 0.};
    for (int c = 0; c < np; ++c) origine[c] = (*pos[c])(j);
    const double h = 1e-6 * std::max(1., std::fabs(origine[0]));
    double plus[3] = {0., 0., 0.};
    for (int c = 0; c < np; ++c) (*pos[c])(j) = origine[c] + h;
    const Tableau<double>& vp = *f.Valeur_FnD_Evoluee(&val, &li, &lq);
    for (int c = 0; c < nv && c < vp.Taille(); ++c) plus[c] = vp(c + 1);
    for (int c = 0; c < np; ++c) (*pos[c])(j) = origine[c] - h;
    const Tableau<double>& vm = *f.Valeur_FnD_Evoluee(&val, &li, &lq);
    for (int c = 0; c < nv; ++c) dv[3 * c + j - 1] = (plus[c] - (c < vm.Taille() ? vm(c + 1) : 0.)) / (2. * h);
    for (int c = 0; c < np; ++c) (*pos[c])(j) = origine[c];
  }
  for (int c = 0; c < nv; ++c)
    for (int j = n + 1; j <= 3; ++j) dv[3 * c + j - 1] = 0.;
  return true;
}
