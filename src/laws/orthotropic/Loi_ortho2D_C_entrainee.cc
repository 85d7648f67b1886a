// Data of the plane-stress orthotropic elastic law: construction, reading of its block,
// printing, template, checks, restart record, thickness and output quantities.

#include "laws/orthotropic/Loi_ortho2D_C_entrainee.h"

#include <cmath>
#include <limits>
#include <fstream>
#include <iterator>
#include <iostream>
#include <sstream>

#include "containers/Tableau.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/orthotropic/LectureParametresOrtho.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Tab_Grandeur_BaseH.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

// Holds the data of a plane-stress orthotropic elastic law: seven parameters, each a number or a
// scalar function, a frame name and some settings. Input, printing and restart of the common parts
// go through the constant lecture_o2d, to which the methods here add the law's own settings and
// title. When all the parameters are numbers, reading and restart prepare the 2x2 stiffness
// inv_loi from them. The thickness and output methods work from the point's record instead:
// ListeGrandeurs_particulieres makes the slots first, and Grandeur_particuliere then fills them.
static_assert(Loi_ortho2D_C_entrainee::non_defini == -ConstMath::trespetit, "marker of an unset parameter (2D)");
// Convexite reads its six values by position, so moving iE1 or inu23 stops the build here instead
// of feeding it the wrong values.
static_assert(Loi_ortho2D_C_entrainee::iE1 == 0 && Loi_ortho2D_C_entrainee::inu23 == 5,
              "E1 E2 E3 nu12 nu13 nu23 first");

namespace {

// Position p names para[p], so the order must follow the index constants. The words appear in the
// input data and in the restart record, and changing one changes both formats.
const char* const noms_para_o2d[] = {"E1", "E2", "E3", "nu12", "nu13", "nu23", "G12"};

// The words of the block a record may still hold when the reader leaves it.
const char* const mots_o2d[] = {"type_transport_",         "permet_affichage_",
                                "seule_deviatorique",      "seule_spherique",
                                "verification_convexite_", "sortie_post_",
                                "nom_repere_associe_",     "avec_parametres_de_reglage_",
                                "fin_parametres_reglage_"};

// One constant serves all the objects of the law: it only points to the static tables above and
// keeps no state from a reading.
constexpr LectureParametresOrtho lecture_o2d("Loi_ortho2D_C_entrainee", noms_para_o2d,
                                             Loi_ortho2D_C_entrainee::nb_para, mots_o2d,
                                             static_cast<int>(std::size(mots_o2d)));

}  // namespace

// p is used directly as an index and must lie between 0 and nb_para - 1.
const char* Loi_ortho2D_C_entrainee::Nom_para(int p) { return noms_para_o2d[p]; }

// ------------------------------------------------------------------ construction

Loi_ortho2D_C_entrainee::Loi_ortho2D_C_entrainee() : Loi_comp_abstraite(ORTHOELA2D_C, CAT_MECANIQUE, 2)
{
  // The marker makes TestComplet refuse the law until each parameter has a value or a function.
  // The null pointers matter too, since reading and destruction look through the table for
  // functions to delete.
  for (int p = 0; p < nb_para; ++p)
  {
    para[p] = non_defini;
    fct_para[p] = nullptr;
  }
  for (auto& l : inv_loi)
    for (double& x : l) x = 0.;
}

Loi_ortho2D_C_entrainee::Loi_ortho2D_C_entrainee(double E1, double E2, double E3, double nu12, double nu13,
                                                 double nu23, double G12, const std::string& nom_repere)
    : Loi_comp_abstraite(ORTHOELA2D_C, CAT_THERMO_MECANIQUE, 2), nom_repere_associe(nom_repere)
{
  // Listed in the order of the index constants, as the copy goes by position. The values are taken
  // as given: the sign checks of the reader do not run here.
  const double v[nb_para] = {E1, E2, E3, nu12, nu13, nu23, G12};
  for (int p = 0; p < nb_para; ++p)
  {
    para[p] = v[p];
    fct_para[p] = nullptr;
  }
  for (auto& l : inv_loi)
    for (double& x : l) x = 0.;
}

Loi_ortho2D_C_entrainee::Loi_ortho2D_C_entrainee(const Loi_ortho2D_C_entrainee& a)
    : Loi_comp_abstraite(a),
      para_constants(true),
      nom_repere_associe(a.nom_repere_associe),
      cas_calcul(a.cas_calcul),
      verification_convexite(a.verification_convexite),
      type_transport(a.type_transport),
      sortie_post(a.sortie_post)
{
  // Replaces the provisional true of the initialiser list by what the copied table shows.
  para_constants = LectureParametresOrtho::Copie(a.para, a.fct_para, para, fct_para, nb_para);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) inv_loi[i][j] = a.inv_loi[i][j];
}

Loi_ortho2D_C_entrainee::~Loi_ortho2D_C_entrainee() { LectureParametresOrtho::Libere(fct_para, nb_para); }

// Gives tresgrand when there is no ratio: a null record, a record of another law, or a strain
// measure for which Rapport_epaisseur answers -1.
double Loi_ortho2D_C_entrainee::HsurH0(SaveResul* saveResul) const
{
  const auto* s = dynamic_cast<const SaveResulLoi_ortho2D_C_entrainee*>(saveResul);
  const double h = (s != nullptr) ? Rapport_epaisseur(s->eps33_tdt) : -1.;
  return (h > 0.) ? h : ConstMath::tresgrand;
}

// On false, r and pente keep their former contents. On true r can still be NaN, when the strain
// corresponds to no finite thickness, so the caller has to test r as well.
bool Loi_ortho2D_C_entrainee::Rapport_epaisseur(SaveResul* saveResul, double& r, double& pente) const
{
  const auto* s = dynamic_cast<const SaveResulLoi_ortho2D_C_entrainee*>(saveResul);
  if (s == nullptr) return false;
  const double h = Rapport_epaisseur(s->eps33_tdt);
  if (h < 0.) return false;
  // a ratio of no thickness is given as not finite
  r = (h < ConstMath::tresgrand) ? h : std::numeric_limits<double>::quiet_NaN();
  pente = 0.;
  return true;
}

// The result points to a member of the law: the caller must not delete it, and a later change of
// d_rapport shows through it. Null means that no valid derivative is at hand.
const Vecteur* Loi_ortho2D_C_entrainee::d_Rapport_epaisseur(SaveResul*) const
{
  return d_rapport_valide ? &d_rapport : nullptr;
}

// With no stress through the thickness, eps33 = c[0]*eps11 + c[1]*eps22 in the orthotropy axes,
// the in-plane stresses being eliminated through the compliance. For E1 = 100000, E2 = 50000 and
// nu12, nu13, nu23 = 0.2, 0.3, 0.1: nu21 = 0.1, d = 0.98, c[0] = -0.32/0.98 = -0.327 and c[1] =
// -0.13/0.98 = -0.133. d must not be zero; it is positive when the first condition of Convexite
// holds.
void Loi_ortho2D_C_entrainee::Coefficients_epaisseur(const double* p, double c[2])
{
  const double nu21 = p[inu12] * p[iE2] / p[iE1];
  const double d = 1. - p[inu12] * nu21;
  c[0] = -(p[inu13] + p[inu12] * p[inu23]) / d;
  c[1] = -(p[inu23] + nu21 * p[inu13]) / d;
}

// Converts the thickness strain to the ratio h/h0 according to the strain measure. The -1 for
// other measures cannot be a real ratio, so callers test the sign.
double Loi_ortho2D_C_entrainee::Rapport_epaisseur(double eps33) const
{
  switch (Type_de_deformation())
  {
    case DEFORMATION_STANDART:
    case DEFORMATION_POUTRE_PLAQUE_STANDART:
      // Inverts e = (1 - (h0/h)^2)/2: e = -0.1 gives 1/sqrt(1.2) = 0.913. The strain tends to 0.5
      // as the thickness grows without limit, hence tresgrand from 0.5 on, which also keeps the
      // root away from zero and negative numbers.
      return (1. - 2. * eps33 > 0.) ? std::sqrt(1. / (1. - 2. * eps33)) : ConstMath::tresgrand;
    case DEFORMATION_LOGARITHMIQUE:
    case DEF_CUMUL_CORROTATIONNEL:
    case DEFORMATION_CUMU_LOGARITHMIQUE:
      // Here the strain is ln(h/h0), so -0.1 gives 0.905.
      return std::exp(eps33);
    default:
      return -1.;
  }
}

double Loi_ortho2D_C_entrainee::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  KV_ARRET("\n *** attention, methode non implante: "
           << "\n Loi_ortho2D_C_entrainee::Module_young_equivalent(...");
}

double Loi_ortho2D_C_entrainee::Module_compressibilite_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  KV_ARRET("\n *** attention, methode non implante: "
           << "\n Loi_ortho2D_C_entrainee::Module_compressibilite_equivalent(...");
}

// Inverts the 2x2 compliance of the normal terms; E3, nu13, nu23 and G12 play no part. With E1 =
// 100000, E2 = 50000 and nu12 = 0.2, det = 1.96e-10, which gives 102041 and 51020 on the diagonal
// and 10204 off it.
bool Loi_ortho2D_C_entrainee::Rigidite(const double* p, double res[2][2])
{
  const double s11 = 1. / p[iE1], s22 = 1. / p[iE2], s12 = -p[inu12] / p[iE1];
  const double det = s11 * s22 - s12 * s12;
  // A NaN passes the comparison with zero and is caught by isfinite. res is untouched on failure,
  // which is why the callers then fill inv_loi with zeros.
  if (!(det != 0.) || !std::isfinite(det))
    return false;
  res[0][0] = s22 / det;
  res[1][1] = s11 / det;
  res[0][1] = res[1][0] = -s12 / det;
  return true;
}

// ------------------------------------------------------------------ reading

void Loi_ortho2D_C_entrainee::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D&,
                                                   LesFonctions_nD& lesFonctionsnD)
{
  const std::string appelant = "Loi_ortho2D_C_entrainee::LectureDonneesParticulieres";
  // These are references to the members, so the shared reader writes the settings straight into
  // the law.
  const LectureParametresOrtho::Reglages reglages{type_transport, cas_calcul, sortie_post};
  // the settings proper to this law
  bool affichage_lu = false;  // in the settings: not again after them
  // The shared reader calls this for a block word that is not one of its own. True promises that
  // the value after the word has been read; false makes the reader refuse the word.
  const auto propre = [&](const std::string& mot) {
    if (mot == "permet_affichage_")
    {
      Lecture_permet_affichage(entreePrinc, lesFonctionsnD);
      affichage_lu = true;
    }
    else if (mot == "verification_convexite_")
      LectureParametresOrtho::Lit_entier(entreePrinc, mot, verification_convexite);
    else
      return false;
    return true;
  };
  lecture_o2d.Lecture(entreePrinc, lesFonctionsnD, appelant, para, fct_para, para_constants, nom_repere_associe,
                      reglages, propre, Id_comport());
  // Has to follow the reading of the block, which is where affichage_lu learns whether the display
  // level was already given.
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true, affichage_lu);
  // With a function among the parameters there is no constant stiffness to prepare, and inv_loi is
  // not touched.
  if (para_constants)
  {
    // The result is not used: a potential that is not convex gives messages and the reading goes
    // on.
    if (verification_convexite)
      Verif_convexite();
    if (!Rigidite(para, inv_loi))
      for (auto& l : inv_loi)
        for (double& x : l) x = 0.;
  }
}

// The display level decides only whether the messages appear, not the result.
bool Loi_ortho2D_C_entrainee::Verif_convexite()
{
  return LectureParametresOrtho::Convexite(para, Permet_affichage() > 0);
}

int Loi_ortho2D_C_entrainee::TestComplet()
{
  // The base class is tested first and its result handed on, so a 0 from either side makes the law
  // incomplete.
  const int ret = lecture_o2d.Test_complet(Loi_comp_abstraite::TestComplet(), para, fct_para, cas_calcul,
                                             nom_repere_associe);
  if (ret == 0)
    Affiche();
  return ret;
}

// ------------------------------------------------------------------ printing

void Loi_ortho2D_C_entrainee::Affiche() const
{
  std::cout << "\n loi de comportement orthotrope elastique 2D CP ";
  lecture_o2d.Affiche_para(para, fct_para);
  std::cout << "\n nom_repere_associe " << nom_repere_associe;
  LectureParametresOrtho::Affiche_cas(cas_calcul);
  std::cout << " type_transport: " << type_transport;
  Affiche_niveau_affichage();
  std::cout << " verification_convexite: " << verification_convexite << " sortie_post: " << sortie_post << "\n";
  Affiche_don_classe_abstraite();
}

void Loi_ortho2D_C_entrainee::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  const double exemple[nb_para] = {100000., 50000., 20000., 0.2, 0.3, 0.1, 20000.};
  // The example goes into the law's own parameters, so this object no longer holds the values it
  // had before the call.
  for (int p = 0; p < nb_para; ++p) para[p] = exemple[p];
  std::ofstream* sortie = entreePrinc.Commande_pointInfo();
  if (sortie != nullptr)
  {
    std::ostream& sort = *sortie;
    const std::streamsize ancienne = sort.precision(6);
    sort << "\n# .......  loi de comportement orthotrope elastique 2D contrainte plane........"
         << "\n#    7 parametres materiau: 3 modules, 3 coef de Poisson, 1 module de cisaillement  "
         << "\n#  et un nom de repere associe  "
         << "\n ";
    for (int p = 0; p < nb_para; ++p) sort << noms_para_o2d[p] << "= " << para[p] << " ";
    sort << "\n nom_repere_associe_  repere1 " << std::endl;
    // "o", "O" and the digit 0 ask for the short form; another answer adds the explanations.
    if (rep != "o" && rep != "O" && rep != "0")
    {
      sort << "\n# .... infos complementaires ...."
           << "\n#  1) chaque parametre peut etre remplace par une fonction nD, qui termine alors sa ligne: "
           << "\n#     E2= E2_fonction_nD: un_nom_de_fonction_existant "
           << "\n#     ou E2= E2_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD suivi de sa definition, par exemple "
           << "\n#        un_argument= TEMP  fct= 50000+10*TEMP  fin_parametres_fonction_expression_litterale_ "
           << "\n#     apres chaque fonction on passe a la ligne; de meme pour les autres coefficients "
           << "\n#  2) le repere est transporte par defaut de maniere contravariante; sur la ligne de "
           << "\n#     nom_repere_associe_ le mot cle avec_parametres_de_reglage_ ouvre un bloc de reglages "
           << "\n#     termine par fin_parametres_reglage_ ; type_transport_ 0 (contravariant, defaut) ou 1 (covariant) "
           << "\n#  3) permet_affichage_ niveau : niveau d'affichage propre a la loi, 0 = le niveau global "
           << "\n#     exemple: permet_affichage_ 5 "
           << "\n#  4) seule_deviatorique ou seule_spherique : seule cette partie de la contrainte est calculee "
           << "\n#  5) la verification de la convexite du potentiel (active par defaut) ne fait qu'afficher un "
           << "\n#     message; verification_convexite_ 0 la supprime "
           << "\n#  6) sortie_post_ 1 (defaut 0) : la contrainte et la deformation dans le repere d'anisotropie "
           << "\n#     et les parametres d'orthotropie sont stockes a chaque pas (pas courant uniquement) "
           << "\n#     exemple: sortie_post_ 1 " << std::endl;
    }
    sort.precision(ancienne);
  }
  Info_commande_don_LoisDeComp(entreePrinc);
}

// ------------------------------------------------------------------ restart

void Loi_ortho2D_C_entrainee::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  // The law's own part is written for cas 1 only, while the base class part follows for any cas.
  // Lecture_base_info_loi makes the same split, and the two must stay alike.
  if (cas == 1)
  {
    // The former precision is put back below, as the change would otherwise stay on the caller's
    // stream.
    const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
    // the blank after the title keeps its last word apart from the first keyword
    sort << " ORTHOELA2D_C "
         << "\n loi de comportement orthotrope elastique 2D contrainte plane"
         << " ";
    lecture_o2d.Ecriture_para(sort, cas, para, fct_para);
    LectureParametresOrtho::Ecriture_repere(sort, nom_repere_associe, cas_calcul);
    // This label must directly follow the frame and its case, because Lecture_repere consumes one
    // word after them.
    sort << " type_transport: " << type_transport;
    Affiche_niveau_affichage(sort, cas);
    sort << " verification_convexite: " << verification_convexite << " sortie_post: " << sortie_post << "\n";
    sort.precision(ancienne);
  }
  Ecriture_don_base_info(sort, cas);
}

void Loi_ortho2D_C_entrainee::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                                    LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    ent >> mot;
    KV_VERIF(mot == "ORTHOELA2D_C", "\n *** erreur en lecture du type de la loi de comportement, on attendait"
                                        << " la chaine de caracteres: ORTHOELA2D_C et on a lu " << mot
                                        << " !!! on ne peut pas continuer "
                                        << "\n Loi_ortho2D_C_entrainee::Lecture_base_info_loi(.. ");
    // The count is that of the blank-separated words in the title written by
    // Ecriture_base_info_loi, so the two must change together.
    for (int i = 0; i < 8; ++i) ent >> mot;  // the title
    lecture_o2d.Lecture_para(ent, cas, lesFonctionsnD, para, fct_para, para_constants);
    LectureParametresOrtho::Lecture_repere(ent, nom_repere_associe, cas_calcul);
    // Lecture_repere has already consumed the label, so the number comes next.
    ent >> type_transport;
    Lecture_permet_affichage(ent, cas, lesFonctionsnD);
    ent >> mot >> verification_convexite >> mot >> sortie_post;
    KV_VERIF(!ent.fail(), "\n *** erreur en lecture des reglages de la loi "
                              << "\n Loi_ortho2D_C_entrainee::Lecture_base_info_loi(.. ");
    // inv_loi is not in the restart record: it is rebuilt from the parameters, or set to zero when
    // one of them is a function or the compliance cannot be inverted.
    if (!para_constants || !Rigidite(para, inv_loi))
      for (auto& l : inv_loi)
        for (double& x : l) x = 0.;
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ thickness and outputs

double Loi_ortho2D_C_entrainee::Eps33BH(SaveResul* saveResul) const
{
  const auto* s = dynamic_cast<const SaveResulLoi_ortho2D_C_entrainee*>(saveResul);
  KV_VERIF(s != nullptr, "\n *** erreur, le point n'a pas d'enregistrement de la loi orthotrope 2D "
                             << "\n Loi_ortho2D_C_entrainee::Eps33BH(..");
  return s->eps33_tdt;
}

// Several laws can add to one list, so a quantity already present gets one more slot instead of a
// second entry. The set of quantities depends on sortie_post, which must be the same when
// Grandeur_particuliere fills them.
void Loi_ortho2D_C_entrainee::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>& liTQ) const
{
  // one more slot of quantity e, or a new entry of one slot built from the model
  auto ajoute = [&liTQ](EnumTypeQuelconque e, Enum_ddl ddl, const TypeQuelconque::Grandeur& un) {
    for (TypeQuelconque& q : liTQ)
      if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(e))
      {
        // The cast that succeeds tells which container is enlarged; an entry of another kind is
        // left as it is.
        TypeQuelconque::Grandeur* g = q.Grandeur_pointee();
        if (auto* b = dynamic_cast<Tab_Grandeur_BaseH*>(g))
          b->Change_taille(b->Taille() + 1);
        else if (auto* t = dynamic_cast<Tab_Grandeur_TenseurHH*>(g))
          t->Change_taille(t->Taille() + 1);
        else if (auto* v = dynamic_cast<Tab_Grandeur_Vecteur*>(g))
          v->Change_taille(v->Taille() + 1);
        return;
      }
    liTQ.push_back(TypeQuelconque(e, ddl, un));
  };
  ajoute(REPERE_D_ANISOTROPIE, EPS11, Tab_Grandeur_BaseH(Grandeur_BaseH(2, 2), 1));
  Ajoute_grandeur_scalaire(liTQ, DEF_EPAISSEUR, EPS11);
  if (sortie_post)
  {
    const Tenseur2HH zero;
    ajoute(EPS_TRANSPORTEE_ANISO, EPS11, Tab_Grandeur_TenseurHH(zero, 1));
    ajoute(SIGMA_DANS_ANISO, SIG11, Tab_Grandeur_TenseurHH(zero, 1));
    ajoute(PARA_ORTHO, EPS11, Tab_Grandeur_Vecteur(Vecteur(nb_para), 1));
  }
}

// Walks liTQ and decal in step, the number beside an entry counting the slots already filled. With
// 0, this law writes slot 1 and leaves 1, so the next law writes slot 2. The walk ends with the
// shorter list.
void Loi_ortho2D_C_entrainee::Grandeur_particuliere(bool, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                                                    std::list<int>& decal) const
{
  const auto* s = dynamic_cast<const SaveResulLoi_ortho2D_C_entrainee*>(saveResul);
  KV_VERIF(s != nullptr, "\n *** erreur, le point n'a pas d'enregistrement de la loi orthotrope 2D "
                             << "\n Loi_ortho2D_C_entrainee::Grandeur_particuliere(..");
  // A record may have no local quantities even with sortie_post set; their slots are then zeroed,
  // and still counted.
  const bool locaux = sortie_post && s->Avec_locaux();
  auto id = decal.begin();
  for (auto it = liTQ.begin(); it != liTQ.end() && id != decal.end(); ++it, ++id)
  {
    const TypeQuelconque_enum_etendu& enu = it->EnuTypeQuelconque();
    if (!enu.Nom_vide())
      continue;
    TypeQuelconque::Grandeur* g = it->Grandeur_pointee();
    const EnumTypeQuelconque e = enu.EnumTQ();
    // the local quantities are offered only with sortie_post: without it their slots
    // belong to other laws of the list
    if (!sortie_post && (e == EPS_TRANSPORTEE_ANISO || e == SIGMA_DANS_ANISO || e == PARA_ORTHO))
      continue;
    switch (e)
    {
      case REPERE_D_ANISOTROPIE:
        // Slots are numbered from 1, hence the + 1. The cast to a reference throws std::bad_cast
        // if the entry holds another container.
        dynamic_cast<Tab_Grandeur_BaseH&>(*g)(*id + 1) = s->repere.Op_Htdt();
        break;
      case EPS_TRANSPORTEE_ANISO:
      case SIGMA_DANS_ANISO:
      {
        TenseurHH& t = dynamic_cast<Tab_Grandeur_TenseurHH&>(*g).Element(*id + 1).RefConteneurTenseur();
        if (locaux)
          t = (enu.EnumTQ() == EPS_TRANSPORTEE_ANISO) ? *s->eps_loc_HH : *s->sig_loc_HH;
        else
          t.Inita(0.);
        break;
      }
      case PARA_ORTHO:
      {
        Vecteur& v = dynamic_cast<Tab_Grandeur_Vecteur&>(*g).Element(*id + 1).ConteneurVecteur();
        if (locaux)
          v = *s->para_loi;
        else
          v.Zero();
        break;
      }
      case DEF_EPAISSEUR:
        dynamic_cast<Tab_Grandeur_scalaire_double&>(*g)(*id + 1) = s->eps33_tdt;
        break;
      default:
        continue;  // another law's quantity: its slot is not ours
    }
    // Reached through a break only: each continue above goes on to the next entry, so the count
    // moves just for a slot filled here.
    ++(*id);
  }
}

// When Record_de gives null, e33 keeps its former value, so the caller must test the result before
// using it.
bool Loi_ortho2D_C_entrainee::Deformation_hors_plan(const SaveResul* s, double& e33) const
{
  const auto* r = Record_de<SaveResulLoi_ortho2D_C_entrainee>(s);
  if (r == nullptr)
    return false;
  e33 = r->eps33_tdt;
  return true;
}

// Same contract as Deformation_hors_plan, with the stored _t value instead of the _tdt one.
bool Loi_ortho2D_C_entrainee::Deformation_hors_plan_t(const SaveResul* s, double& e33) const
{
  const auto* r = Record_de<SaveResulLoi_ortho2D_C_entrainee>(s);
  if (r == nullptr)
    return false;
  e33 = r->eps33_t;
  return true;
}

// Takes both values from a single look-up of the record; on false neither is written.
bool Loi_ortho2D_C_entrainee::Deformations_hors_plan(const SaveResul* s, double& e33, double& e33_t) const
{
  const auto* r = Record_de<SaveResulLoi_ortho2D_C_entrainee>(s);
  if (r == nullptr)
    return false;
  e33 = r->eps33_tdt;
  e33_t = r->eps33_t;
  return true;
}
