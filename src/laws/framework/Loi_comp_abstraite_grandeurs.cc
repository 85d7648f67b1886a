// Scalar quantities at the point a law is computing, and the evaluation of a function of
// several variables whose arguments are such quantities.

#include <algorithm>
#include <cmath>
#include <iostream>

#include "points/PtIntegMecaInterne.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Ddl_etendu.h"
#include "enums/Enum_ddl.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "enums/EnumTypeGrandeur.h"
#include "functions/fonctions_nD/ErrCalculFct_nD.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "geometry/BaseB.h"
#include "geometry/Coordonnee.h"
#include "geometry/Util.h"
#include "kinematics/Deformation.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/framework/VerifCoefLoi.h"
#include "frame/VariablesTemps.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

const char* const lieu_scal = "\n Loi_comp_abstraite::Valeur_multi_interpoler_ou_calculer(...";

// The range is half-open: with premier = 123 and n = 3, positions 123 to 125 are accepted and 126
// is refused.
bool Dans(int p, int premier, int n) { return p >= premier && p < premier + n; }

// Table indices of the derived identifiers delivered (Position() - NbEnum_ddl()).
constexpr int i_mises = 31, i_tresca = 32, i_duale = 77, i_equi = 87, i_duale_maxi = 88, i_vit_equi = 89;
// Each of these five marks the first of three consecutive components, so the blocks are 114-116,
// 117-119, 120-122, 123-125 and 126-128. They touch without overlapping, and the component number
// is p - first + 1: p = 124 gives component 2 of the position at t.
constexpr int i_n_surf = 114, i_n_surf_t = 117, i_n_surf_t0 = 120, i_x_t = 123, i_x_t0 = 126;

// The three covariant bases (current, at t, at 0) of the first non-null record; false
// when there is none.
bool Bases(const Met_abstraite::Impli* im, const Met_abstraite::Expli_t_tdt* ex, const Met_abstraite::Umat_cont* um,
           const BaseB*& g, const BaseB*& g_t, const BaseB*& g_0)
{
  // The records are tried in a fixed order and the later ones are ignored once one is found. When
  // none is given the three output pointers are left as they were, so the caller sets them to null
  // beforehand.
  if (im != nullptr)
  {
    g = im->giB_tdt; g_t = im->giB_t; g_0 = im->giB_0;
  }
  else if (ex != nullptr)
  {
    g = ex->giB_tdt; g_t = ex->giB_t; g_0 = ex->giB_0;
  }
  else if (um != nullptr)
  {
    g = um->giB_t; g_t = um->giB_t; g_0 = um->giB_0;
  }
  else
    return false;
  return true;
}

// A null list means that nothing is excluded. The search is linear, which suits the short lists
// handled here.
bool Existe(const List_io<Ddl_enum_etendu>* li, const Ddl_enum_etendu& d)
{
  return li != nullptr && std::find(li->begin(), li->end(), d) != li->end();
}

// Prints a message and nothing more: the result is not touched, so the entry concerned keeps the 0
// it was initialised with and the computation goes on.
void Non_traite(const Ddl_enum_etendu& d, bool on_retourne_0)
{
  std::cout << "\n cas de ddl actuellement non traite " << "\n pas de ddl " << d.Nom_plein() << "  dans l'element "
            << (on_retourne_0 ? "\n ou cas non implante pour l'instant, on retourne 0"
                              : "\n ou cas non implante pour l'instant")
            << lieu_scal;
}

}  // namespace

// ==================================================================== scalar quantities

Tableau<double> Loi_comp_abstraite::Valeur_multi_interpoler_ou_calculer(
    bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& li, const Met_abstraite::Impli* ex_impli,
    const Met_abstraite::Expli_t_tdt* ex_expli_tdt, const Met_abstraite::Umat_cont* ex_umat,
    const List_io<Ddl_enum_etendu>* exclure)
{
  // Convenience form that builds a new array at each call. The form taking tab_ret by reference
  // does the work and lets a caller keep its storage from one call to the next.
  Tableau<double> tab_ret;
  Valeur_multi_interpoler_ou_calculer(absolue, temps, li, ex_impli, ex_expli_tdt, ex_umat, exclure, tab_ret);
  return tab_ret;
}

// Fills tab_ret so that entry i answers the i-th identifier of li. A first pass over the list
// finds which positions, normals and bases are needed, these are then built once, and a second
// pass reads the values from them, from the integration point or by interpolation. Identifiers in
// exclure keep their place in the result but do not cause a position or normal to be built.
void Loi_comp_abstraite::Valeur_multi_interpoler_ou_calculer(
    bool, Enum_dure temps, const List_io<Ddl_enum_etendu>& li, const Met_abstraite::Impli* ex_impli,
    const Met_abstraite::Expli_t_tdt* ex_expli_tdt, const Met_abstraite::Umat_cont* ex_umat,
    const List_io<Ddl_enum_etendu>* exclure, Tableau<double>& tab_ret)
{
  // (no scalar delivered here depends on the frame)
  // 1-2. result, point and strain
  tab_ret.Change_taille(static_cast<int>(li.size()));
  // tab_ret may still hold the values of an earlier call. The reset gives 0 to the entries that
  // the last loop leaves unassigned, such as unhandled identifiers.
  tab_ret.Inita(0.);
  // An empty list leaves before the checks below, so in that case neither the integration point
  // nor the deformation has to be set.
  if (li.empty())
    return;
  KV_VERIF(ptintmeca_en_cours != nullptr,
           "\n *** cas non prevu : aucun conteneur de point d'integration transmis " << lieu_scal << std::endl);
  KV_VERIF(def_en_cours != nullptr, "\n *** cas non prevu : la deformation n'est pas transmise " << lieu_scal << std::endl);
  // The destructor releases the temporary tensors at scope exit, including when an exception
  // passes through, so no explicit call is needed at the end of the method.
  struct Liberation
  {
    ~Liberation() { LibereTenseur(); }
  } liberation;
  Deformation& def = *def_en_cours;
  const PtIntegMecaInterne& pt = *ptintmeca_en_cours;

  // 3. inverse of the time step, bases
  const double deltat = ParaGlob::Variables_de_temps() != nullptr
                            ? ParaGlob::Variables_de_temps()->IncreTempsCourant() : 0.;
  // This factor turns the equivalent strain increment into a rate. A step of 0.5 gives 2; a step
  // smaller in magnitude than trespetit gives tresgrand, which avoids a division by zero.
  double unSurDeltat = 0.;
  if (std::fabs(deltat) >= ConstMath::trespetit)
    unSurDeltat = 1. / deltat;
  else
  {
    unSurDeltat = ConstMath::tresgrand;
    if (deltat < 0.)
      std::cout << "\n le pas de temps est négatif !! ";
  }
  // Null until Bases finds a record; the normals test these pointers again before using them.
  const BaseB *giB = nullptr, *giB_t = nullptr, *giB_0 = nullptr;
  const bool metrique = Bases(ex_impli, ex_expli_tdt, ex_umat, giB, giB_t, giB_0);

  // 4. what the list asks for (excluded identifiers are skipped)
  const int nbenum = NbEnum_ddl();
  // These flags serve twice: they decide what is built below, and in the last loop they tell
  // whether a vector has been sized and can be indexed.
  bool besoin_tenseur = false, besoin_eps = false, besoin_M = false, besoin_M0 = false, besoin_Mt = false;
  bool besoin_N = false, besoin_Nt = false, besoin_N0 = false;
  for (const Ddl_enum_etendu& d : li)
  {
    // An identifier whose value the caller supplies must not force the construction of a vector,
    // nor demand a metric that may be absent.
    if (Existe(exclure, d))
      continue;
    const Enum_ddl b = d.Enum();
    // Position of a derived identifier counted from the end of the basic Enum_ddl values, to be
    // compared with the table indices at the top.
    const int p = d.Position() - nbenum;
    if (Meme_famille(b, SIG11) || Meme_famille(b, EPS11) || Meme_famille(b, DEPS11))
      besoin_tenseur = true;
    if (Meme_famille(b, EPS11))
      besoin_eps = true;
    if (Meme_famille(b, X1) || Meme_famille(b, UX))
      besoin_M = true;
    // A displacement is the difference between the current and initial positions, so UX, UY and UZ
    // need M0 as well as M.
    if (Meme_famille(b, UX) || Dans(p, i_x_t0, 3))
      besoin_M0 = true;
    if (Dans(p, i_x_t, 3)) besoin_Mt = true;
    if (Dans(p, i_n_surf, 3)) besoin_N = true;
    if (Dans(p, i_n_surf_t, 3)) besoin_Nt = true;
    if (Dans(p, i_n_surf_t0, 3)) besoin_N0 = true;
  }

  // 5. checks
  if (besoin_tenseur)
    KV_VERIF(metrique, "\n *** erreur : on a besoin de matrices de changement de base et il n'y a pas "
                           << " de metrique disponible: impossible de continuer"
                           << "\n Loi_comp_abstraite::Valeur_multi_interpoler_ou_calculer..." << std::endl);
  // The message is a warning: the computation continues and the strains are still delivered.
  if (besoin_eps && def.Type_de_deformation() != DEFORMATION_STANDART &&
      def.Type_de_deformation() != DEFORMATION_LOGARITHMIQUE)
    std::cout << "\n cas de deformation non encore implante en sortie de visualisation "
              << Nom_type_deformation(def.Type_de_deformation()) << "  affichage donc errone des valeurs !!!";

  // 6. positions (copies: the Deformation's storage is shared by its three accessors);
  // the vectors are sized only when asked for
  const int dim = ParaGlob::Dimension();
  // The accessors share one storage, so holding references would make the three positions show the
  // same content after the last call. Copies keep them distinct.
  Coordonnee M, Mt, M0;
  if (besoin_M) M = def.Position_tdt();
  if (besoin_Mt) Mt = def.Position_t();
  if (besoin_M0) M0 = def.Position_0();

  // 7. normals
  Coordonnee N, N_t, N_0;
  // The four arrays below run in parallel: index 0 is the current configuration, 1 the one at t
  // and 2 the initial one. A change of order in one must be made in the others.
  const bool besoins[3] = {besoin_N, besoin_Nt, besoin_N0};
  const BaseB* bases[3] = {giB, giB_t, giB_0};
  Coordonnee* normales[3] = {&N, &N_t, &N_0};
  const char* noms[3] = {"N_surf", "N_surf_t", "N_surf_0"};
  const int niveau = ParaGlob::NiveauImpression();
  for (int k = 0; k < 3; ++k)
  {
    if (!besoins[k])
      continue;
    // Both conditions matter: a record may have been found while the basis for this particular
    // configuration is null.
    KV_VERIF(metrique && bases[k] != nullptr, "\n ***erreur, la grandeur " << noms[k]
                                                  << " necessite la donnee de la metrique "
                                                  << " or elle n'est pas ici disponible !! ");
    const BaseB& g = *bases[k];
    normales[k]->Change_dim(dim);
    // A normal is defined here for a surface in space, that is two base vectors with three
    // components. It is their vector product scaled to unit length: (2,0,0) and (0,3,0) give
    // (0,0,6), then (0,0,1). Swapping the two vectors would reverse its sign.
    if (g.NbVecteur() == 2 && g.Dimension() == 3)
    {
      *normales[k] = Util::ProdVec_coorBN(g(1), g(2));
      normales[k]->Normer();
    }
    else
    {
      if (niveau > 0)
      {
        std::cout << "\n *** attention il ne s'agit pas d'une metrique 2D 2D,"
                  << " le vecteur normal ne sera pas correctement calcule";
        if (niveau > 2)
          std::cout << "\n Loi_comp_abstraite::Valeur_multi_interpoler_ou_calculer(... ";
      }
      std::cout << std::endl;
    }
  }

  // 8. values
  int i = 1;
  for (const Ddl_enum_etendu& d : li)
  {
    // The index advances for excluded and unhandled identifiers too; otherwise the following
    // values would shift away from their identifiers.
    double& v = tab_ret(i++);
    const Enum_ddl b = d.Enum();
    const int p = d.Position() - nbenum;
    const bool exclu = Existe(exclure, d);
    const bool tenseur = Meme_famille(b, SIG11) || Meme_famille(b, EPS11) || Meme_famille(b, DEPS11);
    // The family is judged on the basic identifier, so the derived quantities are recognised in
    // this branch alone. A derived identifier attached to another family ends in the last else and
    // yields 0.
    if (tenseur || Meme_famille(b, X1) || Meme_famille(b, UX))
    {
      // An empty name marks a basic component; otherwise the position p selects the derived
      // quantity. For an excluded coordinate the need flags are tested first, because M or M0 may
      // never have been sized. If X1 is requested and X2 excluded, M exists and X2 still receives
      // its real value; if X2 is alone and excluded, it gets 0.
      if (d.Nom_vide())
      {
        if (tenseur)
          v = def.DonneeInterpoleeScalaire(b, temps);
        else if (Meme_famille(b, X1))
          v = exclu && !besoin_M ? 0. : M(b - X1 + 1);
        else
          v = exclu && !(besoin_M && besoin_M0) ? 0. : M(b - UX + 1) - M0(b - UX + 1);
      }
      else if (p == i_mises) v = pt.Sig_equi_const()(1);
      else if (p == i_tresca) v = pt.Sig_equi_const()(2);
      else if (p == i_duale) v = pt.Deformation_equi_const()(2);
      else if (p == i_equi) v = pt.Deformation_equi_const()(1);
      else if (p == i_duale_maxi) v = pt.Deformation_equi_const()(3);
      else if (p == i_vit_equi) v = pt.Deformation_equi_const()(4) * unSurDeltat;
      else if (Dans(p, i_n_surf, 3)) v = besoin_N ? N(p - i_n_surf + 1) : 0.;
      else if (Dans(p, i_n_surf_t, 3)) v = besoin_Nt ? N_t(p - i_n_surf_t + 1) : 0.;
      else if (Dans(p, i_n_surf_t0, 3)) v = besoin_N0 ? N_0(p - i_n_surf_t0 + 1) : 0.;
      else if (Dans(p, i_x_t, 3)) v = besoin_Mt ? Mt(p - i_x_t + 1) : 0.;
      else if (Dans(p, i_x_t0, 3)) v = besoin_M0 ? M0(p - i_x_t0 + 1) : 0.;
      else if (!exclu)
        Non_traite(d, false);
    }
    else if (d.Nom_vide() && b == TEMP)
      v = def.DonneeInterpoleeScalaire(TEMP, temps);
    else if (d.Nom_vide() && Meme_famille(b, V1))
      v = def.VitesseM_tdt()(b - V1 + 1);  // the listing offers them
    else
      Non_traite(d, true);
  }
  // 9. the guard releases the temporaries
}

// The text is written by hand and not drawn from the tests in the evaluation method, so a quantity
// added there has to be added here as well.
void Loi_comp_abstraite::Affichage_grandeurs_Valeur_multi_interpoler_ou_calculer()
{
  std::cout << "\n grandeurs scalaires disponibles :"
            << "\n Mtdt(i) -> X1, X2 ..., Mt(i) -> X1_t, X2_t ..., M0(i) -> X1_t0, X2_t0..,"
            << "\n si pertinent: N_surf(i) -> N_surf_1.., N_surf_t(i) -> N_surf_1_t.., N_surf_t0(i) -> N_surf_1_t0..."
            << "\n SIG11 SIG12 ..., EPS11, EPS12 ..., UX, UY, UZ , V1,V2,V3"
            << "\n def_duale_mises, def_equivalente, def_duale_mises_maxi, vitesse_def_equivalente"
            << "\n contrainte de Mises, contrainte de Tresca"
            << "\n temperature -> TEMP ";
}

// ==================================================================== function at the point

Tableau<double>* Loi_comp_abstraite::Loi_comp_Valeur_FnD_Evoluee(
    Fonction_nD* fct, int nb_retour, const Met_abstraite::Impli* ex_impli,
    const Met_abstraite::Expli_t_tdt* ex_expli_tdt, const Met_abstraite::Umat_cont* ex_umat,
    const List_io<Ddl_etendu>* val_ddl_donnees, const List_io<const TypeQuelconque*>* quelc_donnees,
    std::list<SaveResul*>* saveResuls)
{
  // Gathers the arguments of the function in three groups (scalars, generic quantities computed or
  // copied in place, typed quantities passed by pointer), evaluates it and checks the size of the
  // result. fct must not be null, since it is dereferenced at once.
  const char* const lieu = "\n Loi_comp_abstraite::Loi_comp_Valeur_FnD_Evoluee(... ";
  Fonction_nD& f = *fct;
  // 1-2. scalar arguments; a given value wins over the point's
  const bool absolue = f.Absolue() != 0;
  // li_donnes_FnD, val_ddl_FnD and tqi_FnD are working members kept between calls to reuse their
  // storage. A nested call on the same law would overwrite the arguments being prepared.
  List_io<Ddl_enum_etendu>& li_donnes = li_donnes_FnD;
  li_donnes.resize(val_ddl_donnees != nullptr ? val_ddl_donnees->size() : 0);
  if (val_ddl_donnees != nullptr)
  {
    // The resize above gave the list the same length as val_ddl_donnees, so the iterator cannot
    // run past its end.
    auto it = li_donnes.begin();
    for (const Ddl_etendu& d : *val_ddl_donnees) *it++ = d.Const_DdlEnumEtendu();
  }
  List_io<Ddl_enum_etendu>& li_scal = f.Li_enu_etendu_scalaire();
  Tableau<double>& val_ddl = val_ddl_FnD;
  // The given identifiers are passed as exclusions, then their entries are overwritten below. The
  // order matters: this call resets the whole array and would erase values written before it.
  Valeur_multi_interpoler_ou_calculer(absolue, TEMPS_tdt, li_scal, ex_impli, ex_expli_tdt, ex_umat, &li_donnes,
                                      val_ddl);
  if (val_ddl_donnees != nullptr)
  {
    int i = 1;
    for (const Ddl_enum_etendu& arg : li_scal)
    {
      // If an identifier is given twice, the first value is kept because of the break.
      for (const Ddl_etendu& d : *val_ddl_donnees)
        if (d.Const_DdlEnumEtendu() == arg)
        {
          val_ddl(i) = d.ConstValeur();
          break;
        }
      ++i;
    }
  }

  // 3. generic arguments stored in the records' maps
  List_io<TypeQuelconque>& li_quel = f.Li_equi_Quel_evolue();
  // Identifiers already given a value elsewhere, handed to the tensor evaluation as its exclusion
  // list.
  List_io<EnumTypeQuelconque> exclus;
  if (saveResuls != nullptr)
  {
    for (TypeQuelconque& q : li_quel)
    {
      const EnumTypeQuelconque enu = q.EnuTypeQuelconque().EnumTQ();
      // The records are searched in list order and the first one holding the quantity supplies it.
      for (SaveResul* s : *saveResuls)
      {
        std::map<EnumTypeQuelconque, TypeQuelconque>* map = s != nullptr ? s->Map_type_quelconque() : nullptr;
        // The value-initialised iterator is a placeholder for a missing map; the next test checks
        // the map first, so it is never compared.
        auto il = map != nullptr ? map->find(enu) : std::map<EnumTypeQuelconque, TypeQuelconque>::iterator();
        if (map != nullptr && il != map->end())
        {
          // The kind is checked before the assignment, so only integer or real scalars are copied
          // from a record into the argument.
          const EnumTypeGrandeur genre = Type_de_grandeur_associee(enu);
          KV_VERIF(genre == SCALAIRE_ENTIER || genre == SCALAIRE_DOUBLE,
                   "\n erreur fatale dans l'utilisation de la grandeur locale," << NomTypeQuelconque(enu)
                       << " necessaire pour le calcul de la ponderation " << " cette grandeur n'est pas un scalaire, pour l'instant "
                       << " on ne sait pas comment l'utiliser !! " << lieu);
          *q.Grandeur_pointee() = *il->second.Const_Grandeur_pointee();
          exclus.push_back(enu);
          break;
        }
        if (quelc_donnees != nullptr)
          for (const TypeQuelconque* tq : *quelc_donnees)
            if (tq != nullptr) exclus.push_back(tq->EnuTypeQuelconque().EnumTQ());
      }
    }
    // The loops above can add the same identifier several times. unique removes adjacent
    // duplicates only, hence the sort first.
    exclus.sort();
    exclus.unique();
  }

  // 4. generic arguments computed at the point
  Valeurs_Tensorielles_interpoler_ou_calculer(absolue, TEMPS_tdt, li_quel, ex_impli, ex_expli_tdt, ex_umat, &exclus);

  // 5. typed arguments: the given quantities, then the records' maps
  const Tableau<EnumTypeQuelconque>& tab_enu = f.Tab_enu_quelconque();
  const int n = tab_enu.Taille();
  Tableau<const TypeQuelconque*>& tqi = tqi_FnD;
  tqi.Change_taille(n);
  // The array survives from one call to the next. Without this reset, an old pointer would pass
  // the null tests below and the function would read a quantity from an earlier point.
  tqi.Inita(nullptr);
  if (n > 0)
  {
    // The list is required as soon as there is one typed argument, even if the given quantities
    // would cover them all. An empty list satisfies this check.
    KV_VERIF(saveResuls != nullptr, "\n erreur fatale dans l'utilisation de grandeurs quelconque,"
                                        << " necessaire pour le calcul de la fonction nD "
                                        << " les grandeurs ne sont pas disponibles, a priori ???  " << lieu);
    for (int i = 1; i <= n; ++i)
    {
      // Given quantities take priority here; the maps are consulted when none of them matches.
      if (quelc_donnees != nullptr)
        for (const TypeQuelconque* tq : *quelc_donnees)
          if (tq != nullptr && tq->EnuTypeQuelconque().EnumTQ() == tab_enu(i))
          {
            tqi(i) = tq;
            break;
          }
      if (tqi(i) == nullptr)
        for (SaveResul* s : *saveResuls)
        {
          std::map<EnumTypeQuelconque, TypeQuelconque>* map = s != nullptr ? s->Map_type_quelconque() : nullptr;
          if (map == nullptr)
            continue;
          auto il = map->find(tab_enu(i));
          if (il != map->end())
          {
            // The address of the map's own element is kept, without a copy. It stays valid as long
            // as that element is not erased, and tqi_FnD still holds it after the return, so it
            // must not be read outside this call.
            tqi(i) = &il->second;
            break;
          }
        }
      KV_VERIF(tqi(i) != nullptr, "\n erreur fatale dans l'utilisation de la grandeur locale,"
                                      << NomTypeQuelconque(tab_enu(i)) << " necessaire pour le calcul de la fonction nD "
                                      << " cette grandeur n'est pas disponible, a priori ???  " << lieu);
    }
  }

  // 6-7. evaluation and size of the result
  Tableau<double>* res = nullptr;
  try
  {
    res = f.Valeur_FnD_Evoluee(&val_ddl, &li_scal, &li_quel, &tqi, nullptr);
  }
  catch (ErrCalculFct_nD&)
  {
    // The function's name is printed here because this is where it is known; a new exception of
    // the same type then leaves, so callers still have to handle ErrCalculFct_nD.
    std::cout << "\n  Loi_comp_abstraite::Loi_comp_Valeur_FnD_Evoluee \n"
              << "\n ** erreur dans l'appel de la fonction " << f.NomFonction();
    throw ErrCalculFct_nD();
  }
  // A zero or negative nb_retour means that the caller accepts a result of whatever size.
  if (nb_retour > 0)
    KV_VERIF(res->Taille() == nb_retour, "\nErreur : la fonction nD relative  "
                                             << f.NomFonction() << " doit calculer " << nb_retour
                                             << " or le tableau de retour est de taille " << res->Taille()
                                             << " ce n'est pas normal !\n"
                                             << "\n **** erreur: Loi_comp_abstraite::Loi_comp_Valeur_FnD_Evoluee \n");
  return res;
}

// ------------------------------------------------------------------ deviatoric or spherical part only

short Loi_comp_abstraite::Cas_calcul_du_bloc(UtilLecture& entree) const
{
  // The result is 1 for the deviatoric part alone, 2 for the spherical part alone and 0 for the
  // full calculation. Both keywords together also give 0, since the two parts add up to the whole
  // tensor.
  const int dev = VerifCoefLoi::Nombre_sur_le_record(entree, "seule_deviatorique");
  const int sph = VerifCoefLoi::Nombre_sur_le_record(entree, "seule_spherique");
  if (dev > 1)
    VerifCoefLoi::Deja_lu(entree, Id_comport(), "seule_deviatorique");
  if (sph > 1)
    VerifCoefLoi::Deja_lu(entree, Id_comport(), "seule_spherique");
  if (dev == 1)
    return sph == 1 ? 0 : 1;
  return sph == 1 ? 2 : 0;
}

void Loi_comp_abstraite::Affiche_cas_calcul(short cas)
{
  // The full calculation, case 0, prints nothing.
  if (cas == 1)
    std::cout << " calcul uniquement deviatorique ";
  else if (cas == 2)
    std::cout << " calcul uniquement spherique ";
  else if (cas != 0)
    std::cout << " cas de calcul mal defini !! ";
}

bool Loi_comp_abstraite::Cas_calcul_valide(short cas, const char* classe)
{
  // The accepted values are those Cas_calcul_du_bloc can return. A wrong one is reported and false
  // is returned, leaving the decision to the caller.
  if (cas >= 0 && cas <= 2)
    return true;
  std::cout << "\n l'indicateur de calcul cas_calcul= " << cas << " n'est pas correcte "
            << "\n ceci pour la " << classe;
  return false;
}

// ------------------------------------------------------------------ lists of particular quantities

void Loi_comp_abstraite::Ajoute_grandeur_scalaire(List_io<TypeQuelconque>& liTQ, EnumTypeQuelconque e, Enum_ddl ddl)
{
  // The list keeps one entry per quantity, whose array grows by one place at each call: three
  // calls with the same e leave one entry of size 3. The ddl argument counts at creation only and
  // is ignored when the entry exists.
  bool trouve = false;
  for (TypeQuelconque& q : liTQ)
    if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(e))
    {
      // The cast is to a reference, so an entry of the same identifier holding another kind of
      // container raises std::bad_cast.
      auto& tab = dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee());
      tab.Change_taille(tab.Taille() + 1);
      trouve = true;
    }
  if (!trouve)
  {
    Tableau<double> un(1);
    liTQ.push_back(TypeQuelconque(e, ddl, Tab_Grandeur_scalaire_double(un)));
  }
}

// Same growth rule as for the scalars. proto is used when the entry is created, to set the kind of
// tensor stored; later calls do not look at it, so callers sharing an identifier should agree on
// the tensor type.
void Loi_comp_abstraite::Ajoute_grandeur_tenseurBB(List_io<TypeQuelconque>& liTQ, EnumTypeQuelconque e,
                                                   const TenseurBB& proto)
{
  bool trouve = false;
  for (TypeQuelconque& q : liTQ)
    if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(e))
    {
      auto& tab = dynamic_cast<Tab_Grandeur_TenseurBB&>(*q.Grandeur_pointee());
      tab.Change_taille(tab.Taille() + 1);
      trouve = true;
    }
  if (!trouve)
    liTQ.push_back(TypeQuelconque(e, EPS11, Tab_Grandeur_TenseurBB(proto, 1)));
}
