// Element complements common to the mechanical kinds: density, thermal dilatation, volume
// and volume-and-time integrals, the transverse stabilisation record, anisotropy frames
// handed to the laws' point records.

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "blocks/Bloc.h"
#include "containers/PtrCopie.h"
#include "elements/ElemMeca.h"
#include "elements/ElemMeca_StabMembBiel.h"
#include "points/LesPtIntegMecaInterne.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Ddl_etendu.h"
#include "enums/EnumTypeQuelconque.h"
#include "enums/Enum_StabMembraneBiel.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_interpol.h"
#include "enums/Enum_type_geom.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "nodes/Noeud.h"
#include "geometry/Coordonnee.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

// End of the messages of the element complements.
const char* const kLieuCompleteMeca = "\n ElemMeca::Complete_ElemMeca(...\n";

// The stabilisation's option values are numbers typed by the user: a word that is not
// wholly one stops the run naming it, rather than becoming 0.
[[noreturn]] void Valeur_illisible(const std::string& valeur, const std::string& cle, const char* quoi)
{
  // Both readers below rely on this never returning: Reel_verifie would otherwise go on to convert
  // the rejected word, and Entier_verifie to narrow a value out of range.
  KV_ARRET("\n *** erreur en mise en place de la stabilisation de membrane et/ou biel: "
           << " la valeur " << valeur << " donnee apres " << cle << " n'est pas " << quoi
           << "\n ElemMeca::Complete_ElemMeca(...\n");
}

// The whole word is tested before ChangeReel sees it, so the conversion works on text already
// accepted as a number. The key serves only to make the message point at the option concerned.
double Reel_verifie(const std::string& valeur, const std::string& cle)
{
  if (!isNumeric(valeur.c_str(), 10)) Valeur_illisible(valeur, cle, "un nombre reel");
  return ChangeReel(valeur);
}

// Converts with strtol and accepts the result only if the whole word was consumed and the value
// fits an int. "12" gives 12, while "12abc" and "3.5" are refused because the scan stops at 'a'
// and at '.'.
int Entier_verifie(const std::string& valeur, const std::string& cle)
{
  const char* debut = valeur.c_str();
  char* fin = nullptr;
  // strtol sets errno on overflow but never clears it, so a value left by an earlier call would
  // make a good number look out of range.
  errno = 0;
  const long n = std::strtol(debut, &fin, 10);
  // The empty word needs its own test: strtol then leaves fin at the start, which is already the
  // terminator. The INT bounds matter where long is wider than int: 3000000000 converts without
  // error there, yet would not survive the cast.
  if (valeur.empty() || *fin != '\0' || errno != 0 || n < INT_MIN || n > INT_MAX)
    Valeur_illisible(valeur, cle, "un nombre entier");
  return static_cast<int>(n);
}

}  // namespace

// Dispatches on the first name of the block. A keyword handled here returns this once its data are
// stored; any other returns nullptr, which lets the caller tell an unknown keyword from one dealt
// with. The refresh of an existing stabilisation record comes before the dispatch, so it takes
// place whatever the keyword.
ElemMeca* ElemMeca::Complete_ElemMeca(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD)
{
  // a record read from a restart gets its functions here
  if (pt_StabMembBiel != nullptr) pt_StabMembBiel->Complete_StabMembBiel(lesFonctionsnD);
  const std::string& mot = bloc.Nom(1);
  if (mot == "masse_volumique")
  {
    Verif_bloc_complement(bloc, 1, 1, kLieuCompleteMeca);
    masse_volumique = bloc.Val(1);
    return this;
  }
  if (mot == "dilatation_thermique")
  {
    Verif_bloc_complement(bloc, 1, 1, kLieuCompleteMeca);
    // The real read from the block acts as a switch compared exactly with 1: 1 turns dilatation
    // on, whereas 0, 0.5 or 2 turn it off.
    dilatation = (bloc.Val(1) == 1.0) ? 1 : 0;
    return this;
  }
  if (mot == "integrale_sur_volume_")
  {
    Verif_bloc_complement(bloc, 4, 1, kLieuCompleteMeca);
    // The boolean is the sole difference between the two integral keywords: false for volume
    // alone, true for volume and time.
    Ajoute_integrale_volume(bloc, lesFonctionsnD, false, kLieuCompleteMeca);
    return this;
  }
  if (mot == "integrale_sur_vol_et_temps_")
  {
    Verif_bloc_complement(bloc, 4, 1, kLieuCompleteMeca);
    Ajoute_integrale_volume(bloc, lesFonctionsnD, true, kLieuCompleteMeca);
    return this;
  }
  if (mot == "stabilisation_transvers_membrane_biel_")
  {
    // The check uses the generic shape, not the precise geometry, so every geometry classed as
    // SURFACE passes. Lines are tested first to get their own explanation; the general refusal
    // further down would stop them too.
    const Enum_type_geom type = Type_geom_generique(Id_geometrie());
    if (type == LIGNE)
    {
      // a line has no normal of its own: the force has no direction to act along
      std::cout << "\n **** erreur, la stabilisation transversale n'est pas prevue pour un element de ligne ("
                << Nom_geom(Id_geometrie()) << " " << Nom_interpol(Id_interpolation())
                << ": barre ou poutre), seuls les elements de surface (membranes, coques) la prennent: ";
      Affiche(1);
      Sortie(1);
    }
    if (type != SURFACE)
    {
      std::cout << "\n **** erreur, la stabilisation n'est pas prevue pour ce type d'element: ";
      Affiche(1);
      Sortie(1);
    }
    Verif_bloc_complement(bloc, 4, 0, kLieuCompleteMeca);
    Complete_stabilisation(bloc, lesFonctionsnD);
    return this;
  }
  if (mot == "repere_anisotropie_")
  {
    // the frame table is handed empty (zero vectors): each law's record reads the block
    const int d = ParaGlob::Dimension();
    const Tableau<Coordonnee> reperes(d, Coordonnee(d));
    const int nbpti = (lesPtIntegMeca != nullptr) ? lesPtIntegMeca->NbPti() : 0;
    // Both bounds are needed, since the number of points and the size of the law table are read
    // separately: with 4 points and 3 records, three are visited. Without point data nbpti is 0,
    // nothing is visited, and the keyword still counts as handled.
    for (int j = 1; j <= nbpti && j <= tab_save_loi.Taille(); ++j)
      if (tab_save_loi(j) != nullptr) tab_save_loi(j)->Complete_SaveResul(bloc, reperes, loiComp);
    return this;
  }
  return nullptr;
}

// Reads and checks the whole block into local variables first, then builds a new record and swaps
// it in. A second block therefore replaces the earlier record entirely: options it does not repeat
// return to the defaults below, they are not inherited. Names 2 to 4 are mandatory and positional
// (type, kind of factor, value or function name); the rest are optional pairs.
void ElemMeca::Complete_stabilisation(const BlocGen& bloc, LesFonctions_nD* lesFonctionsnD)
{
  const std::string& nom_type = bloc.Nom(2);
  if (!Type_Enum_StabMembraneBiel_existe(nom_type))
  {
    std::cout << "\n *** erreur en mise en place de la stabilisation de membrane et/ou biel: "
              << " le type de stabilisation " << nom_type << " n'existe pas ! "
              << "\n ElemMeca::Complete_ElemMeca(..." << std::endl;
    Affiche(1);
    Sortie(1);
  }
  const Enum_StabMembraneBiel type = Id_Enum_StabMembraneBiel(nom_type);
  // The record holds one entry per node when the type works with normals at the nodes, otherwise
  // one per integration point of the geometry element associated with X1.
  const int n = Contient_Normale_au_noeud(type) ? Nombre_noeud() : ElementGeometrie(X1).Nbi();

  // the intensity factor: a value or a function giving one scalar
  const std::string& genre = bloc.Nom(3);
  const std::string& valeur = bloc.Nom(4);
  // Exactly one of the two carries the factor: a numeric value leaves fct_gamma null, and a
  // function leaves gamma at 0. The null pointer is also what later decides whether a function
  // name is stored.
  double gamma = 0.;
  Fonction_nD* fct_gamma = nullptr;
  if (genre == "une_valeur_numerique_")
    gamma = Reel_verifie(valeur, genre);
  else if (genre == "une_fonction_nD_")
    fct_gamma = Fonction_stabilisation(valeur, lesFonctionsnD, " ne renvoie pas un unique scalaire ! ");
  else
  {
    std::cout << "\n **** erreur, en mise en place de la stabilisation: " << " le mot cle: " << genre
              << "n'est pas exploitable ";
    if (ParaGlob::NiveauImpression() > 2) std::cout << "\n ElemMeca::Complete_ElemMeca(..";
    std::cout << std::endl;
    Sortie(1);
  }

  // options by pairs (key, value); a later pair overrides an earlier one, an unknown key
  // is passed over, a lone last name is ignored
  int niveau = 0;
  bool gestion = false;
  double beta = 1.0, f_mini = ConstMath::petit, d_maxi = 1000.0;
  bool explicite = true;
  const std::string* nom_ponder = nullptr;
  Fonction_nD* fct_ponder = nullptr;
  // Pairs start at name 5. With 9 names, (9 - 4) / 2 gives 2 pairs, read at 5-6 and 7-8, and name
  // 9 is left out. With just the 4 mandatory names the loop does not run.
  const int nb_paires = (bloc.DimNom() - 4) / 2;
  for (int i = 1; i <= nb_paires; ++i)
  {
    const std::string& cle = bloc.Nom(2 * i + 3);
    const std::string& val = bloc.Nom(2 * i + 4);
    if (cle == "affichage_stabilisation_")
      niveau = Entier_verifie(val, cle);
    else if (cle == "gestion_maxi_mini_")
      gestion = (Entier_verifie(val, cle) != 0);
    else if (cle == "beta_")
      beta = Reel_verifie(val, cle);
    else if (cle == "f_mini_")
      f_mini = Reel_verifie(val, cle);
    else if (cle == "d_maxi_")
      d_maxi = Reel_verifie(val, cle);
    else if (cle == "specifique_explicite_")
    {
      // A word other than these two leaves the current setting as it is, without a message.
      if (val == "inactive_stabilisation_") explicite = false;
      else if (val == "active_stabilisation_") explicite = true;
    }
    else if (cle == "ponderation_f_stab_t_")
    {
      fct_ponder = Fonction_stabilisation(val, lesFonctionsnD, " n'est pas scalaire ");
      nom_ponder = &val;
    }
  }

  // the record keeps the names, so that its restart form names the functions
  StabMembBiel* stab = new StabMembBiel(gamma, fct_gamma != nullptr ? &valeur : nullptr, nom_ponder);
  stab->Change_nb_pti(n);
  stab->Type_stabMembrane() = type;
  stab->Change_pt_fct_gamma(fct_gamma);
  stab->Change_pt_fct_ponder_Ft(fct_ponder);
  stab->Change_affichage_stabilisation(niveau);
  stab->Change_gestion_maxi_mini(gestion);
  stab->Change_beta(beta);
  stab->Change_f_mini(f_mini);
  stab->Change_d_maxi(d_maxi);
  stab->change_activite_en_explicite(explicite);
  // The old record must be handed over before the member is overwritten, as its address would
  // otherwise be lost. This also covers a record read from a restart.
  Supprime_StabMembBiel(pt_StabMembBiel);
  pt_StabMembBiel = stab;
}

// Shared by the intensity factor and the weighting, which both need a single scalar; non_scalaire
// is the end of the message that suits the caller.
Fonction_nD* ElemMeca::Fonction_stabilisation(const std::string& nom, LesFonctions_nD* lesFonctionsnD,
                                              const char* non_scalaire)
{
  KV_VERIF(lesFonctionsnD != nullptr, "\n *** erreur, pas de fonctions nD disponibles pour la stabilisation "
                                          << "transversale (fonction " << nom << ")\n ElemMeca::Complete_ElemMeca(..\n");
  Fonction_nD* f = lesFonctionsnD->Trouve(nom);
  if (f->NbComposante() != 1)
  {
    std::cout << "\n *** erreur en mise en place de la stabilisation de membrane et/ou biel : "
              << " la fonction nD " << nom << non_scalaire << "\n element: ";
    Affiche(1);
    std::cout << "\n fonction nD : ";
    f->Affiche(0);
    std::cout << std::endl;
    Sortie(1);
  }
  return f;
}

// Gives an element datum as the value of a one-component function at the element's centre. The
// checks run from availability to component count to dependence, so that the function is looked up
// only once known to exist and evaluated only once known to be usable.
double ElemMeca::Donnee_par_fonction(const std::string& quoi, const std::string& nom, LesFonctions_nD* lesFonctionsnD,
                                     int nb_noeuds)
{
  const std::string elem = " de l'element " + std::to_string(num_elt) + " (" + Geometrie() + " " + Interpolation() + ")";
  KV_VERIF(lesFonctionsnD != nullptr && lesFonctionsnD->Existe(nom),
           "\n *** erreur dans la definition de " << quoi << " via la fonction nD " << nom
                                               << ", a priori cette fonction n'est pas disponible!! (element "
                                               << num_elt << ")" << std::endl);
  Fonction_nD* f = lesFonctionsnD->Trouve(nom);
  KV_VERIF(f->NbComposante() == 1, "\n *** erreur dans la definition de " << quoi << elem << " via la fonction nD "
                                                                          << nom << ", la fonction ramene "
                                                                          << f->NbComposante()
                                                                          << " composantes au lieu d'une seule valeur !"
                                                                          << std::endl);
  KV_VERIF(f->Depend_M() < 0 || f->Depend_M0() < 0,
           "\n *** erreur dans la definition de " << quoi << elem << " via la fonction nD " << nom
               << " : cette fonction doit dependre de la position seule (X1 X2 X3, ou X1_t0 X2_t0 X3_t0),"
               << " elle est evaluee une fois au centre de l'element sur sa forme initiale" << std::endl);
  // The centre is the mean of the initial positions of the first n nodes, not a centroid weighted
  // by area or volume. For nodes (0,0), (2,0), (2,2), (0,2) it adds a quarter of each and gives
  // (1,1).
  Tableau<Coordonnee> centre(1, Coordonnee(ParaGlob::Dimension()));
  // The cap keeps the loop inside the element's node table when the caller asks for more nodes
  // than it has.
  const int n = std::min(nb_noeuds, Nombre_noeud());
  for (int i = 1; i <= n; ++i) centre(1) += Tab_noeud_const()(i)->Coord0() / n;
  // The centre is the one argument supplied, the other two being null, hence the earlier demand
  // that the function depend on position alone.
  const double v = (*f->Val_FnD_Evoluee(nullptr, &centre, nullptr))(1);
  // Written as v > 0 rather than its opposite, the condition also rejects a NaN returned by the
  // function, along with zero and negative values.
  KV_VERIF(v > 0., "\n *** erreur: " << quoi << elem << " donnee par la fonction nD " << nom << " vaut " << v
                                     << " en son centre: elle doit etre strictement positive" << std::endl);
  return v;
}
