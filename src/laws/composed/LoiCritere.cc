// Criterion law: construction, copy, completeness, the point record, the command-file
// entry, the display and the restart record.

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "enums/Enum_categorie_loi_comp.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "enums/EnumFonction_nD.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Enum_GrandeurGlobale.h"
#include "frame/Util_chaines.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "laws/composed/LoiCritere.h"
#include "laws/composed/Ponderation.h"
#include "laws/composed/Ponderation_TypeQuelconque.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/framework/VerifCoefLoi.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanes.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanesDouble.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre4/NevezTenseurQ.h"

namespace {

const char* const appelant_crit = "LoiCritere::LectureDonneesParticulieres";

// Looks for mot anywhere in the current filtered line and leaves the data stream where it is. A
// longer keyword can match too: the line fin_parametres_controle_pour_contraintes_planes_double_
// also contains parametres_controle_pour_contraintes_planes_double_. This is why callers still
// read the word and compare it.
bool Contient_crit(const UtilLecture* entreePrinc, const char* mot)
{
  return entreePrinc->ligne_filtree.find(mot) != std::string::npos;
}

// Prints the message and the current buffer, then throws, so code after a call can count on the
// tested condition. Objects still held by a unique_ptr in the caller are freed on the way out.
[[noreturn]] void Erreur_lecture_crit(UtilLecture* entreePrinc, const std::string& message, const std::string& tag)
{
  std::cout << message;
  entreePrinc->MessageBuffer(tag);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// These spellings are part of the restart record, where Lecture_base_info_loi compares them word
// for word. The blanks on both sides keep the word apart from its neighbours in the stream.
const char* Nom_completude_crit(LoiCritere::Enumcompletudecalcul c)
{
  switch (c)
  {
    case LoiCritere::CONTRAINTE_UNIQUEMENT: return " CONTRAINTE_UNIQUEMENT ";
    case LoiCritere::TANGENT_UNIQUEMENT: return " TANGENT_UNIQUEMENT ";
    default: return " CONTRAINTE_ET_TANGENT ";
  }
}

[[noreturn]] void Critere_incorrect_crit(Enum_Critere_Loi c, const char* ou)
{
  std::cout << "\nErreur : valeur incorrecte du type de critere defini= " << Nom_Critere_Loi(c) << "  !\n" << ou;
  Sortie(1);
}

}  // namespace

// The category stays at RIEN_CATEGORIE_LOI_COMP and the dimension at 0 until internal laws are
// read, because both are taken from those laws.
LoiCritere::LoiCritere() : Loi_comp_abstraite(LOI_CRITERE, RIEN_CATEGORIE_LOI_COMP, 0)
{
  // umat_1D stores addresses of this object's own members. The same base vectors and metrics are
  // passed three times, while the jacobians at tdt, t and 0 are three distinct members.
  umat_1D = Met_abstraite::Umat_cont(&giB_1D, &giH_1D, &giB_1D, &giH_1D, &giB_1D, &giH_1D, &gijBB_1D, &gijHH_1D,
                                     &gijBB_1D, &gijHH_1D, &gijBB_1D, &gijHH_1D, nullptr, nullptr, nullptr,
                                     &jacobien_tdt_1D, &jacobien_t_1D, &jacobien_0_1D);
  gijBB_1D.Coor(1, 1) = 1.;
  gijHH_1D.Coor(1, 1) = 1.;
}

// Builds an independent law: the internal laws are cloned, the wrappers are built again on the
// clones, and curves or functions are cloned or shared according to who owns them. The order
// matters, since the switch on the criterion works on the cloned list.
LoiCritere::LoiCritere(const LoiCritere& a)
    : Loi_comp_abstraite(a),
      type_critere(a.type_critere),
      choix_methode_cal_plis_memb_(a.choix_methode_cal_plis_memb_),
      niveau_declenchement_defaut(a.niveau_declenchement_defaut),
      avecNiveauSigmaI_mini_pour_plis_(a.avecNiveauSigmaI_mini_pour_plis_),
      choix_calcul_epaisseur_si_relachement_complet_(a.choix_calcul_epaisseur_si_relachement_complet_),
      completude_calcul(a.completude_calcul),
      type_calcul_additif(a.type_calcul_additif),
      avec_ponderation(a.avec_ponderation),
      ponderations_par_loi(a.ponderations_par_loi),
      coef_ponderation_par_loi(a.coef_ponderation_par_loi),
      grandeurs_stockees(a.grandeurs_stockees)
{
  // the base copy holds the other law's scratch pointers: this law has its own
  saveResul_en_cours = nullptr;
  // The container has to be rebuilt rather than copied, otherwise it would point at the members of
  // a and dangle once a is destroyed.
  umat_1D = Met_abstraite::Umat_cont(&giB_1D, &giH_1D, &giB_1D, &giH_1D, &giB_1D, &giH_1D, &gijBB_1D, &gijHH_1D,
                                     &gijBB_1D, &gijHH_1D, &gijBB_1D, &gijHH_1D, nullptr, nullptr, nullptr,
                                     &jacobien_tdt_1D, &jacobien_t_1D, &jacobien_0_1D);
  gijBB_1D.Coor(1, 1) = 1.;
  gijHH_1D.Coor(1, 1) = 1.;
  for (const Loi_comp_abstraite* l : a.lois_internes) lois_internes.push_back(l->Nouvelle_loi_identique());
  switch (type_critere)
  {
    // The wrappers are made from this law's own clone and from choix_methode_cal_plis_memb_, which
    // the initialiser list has already copied.
    case PLISSEMENT_MEMBRANE: Construit_wrappers_membrane(); break;
    case PLISSEMENT_BIEL: break;
    case RUPTURE_SIGMA_PRINC:
    case RUPTURE_EPS_PRINC: loi_3D_rupture = lois_internes.empty() ? nullptr : lois_internes.front(); break;
    default: Critere_incorrect_crit(type_critere, "\n LoiCritere::LoiCritere (const LoiCritere& loi)");
  }
  // Only the size is taken from a, the components start at zero. The codes 11 and 22 are those
  // used when the law is read: 11 for the bar criterion, 22 for the membrane one.
  if (a.d_sigma_deps_travail != nullptr)
    d_sigma_deps_travail = NevezTenseurHHHH(a.d_sigma_deps_travail->Dimension() == 1 ? 11 : 22, 0.);
  // The name "_" marks a function defined inside the law and owned by it, so it is cloned. A named
  // function belongs to LesFonctions_nD and only its pointer is shared. The destructor applies the
  // same test, so both must change together.
  if (a.recalcul_dir_plis_ != nullptr)
    recalcul_dir_plis_ = (a.recalcul_dir_plis_->NomFonction() == "_") ? Fonction_nD::New_Fonction_nD(*a.recalcul_dir_plis_)
                                                                      : a.recalcul_dir_plis_;
  if (a.ponder_grandeurs != nullptr) ponder_grandeurs = std::make_unique<Ponderation>(*a.ponder_grandeurs);
  if (a.ponder_grandeurs_globales != nullptr)
    ponder_grandeurs_globales = std::make_unique<Ponderation_TypeQuelconque>(*a.ponder_grandeurs_globales);
  // Same ownership rule as for the nD function: a curve named "_" is duplicated, any other curve
  // is shared.
  if (a.ponder_temps != nullptr)
    ponder_temps = (a.ponder_temps->NomCourbe() == "_") ? Courbe1D::New_Courbe1D(*a.ponder_temps) : a.ponder_temps;
}

LoiCritere::~LoiCritere()
{
  // loi_3D_rupture is an alias of the first internal law, so this loop already frees its object
  // and it must not be deleted on its own.
  for (Loi_comp_abstraite* l : lois_internes) delete l;
  for (int i = 1; i <= tab_sigma_travail.Taille(); ++i) delete tab_sigma_travail(i);
  delete d_sigma_deps_travail;
  delete sig_somme;
  // Deleting a curve with a real name would pull it from under the other laws that use it through
  // LesCourbes1D.
  if (ponder_temps != nullptr && ponder_temps->NomCourbe() == "_") delete ponder_temps;
  if (recalcul_dir_plis_ != nullptr && recalcul_dir_plis_->NomFonction() == "_") delete recalcul_dir_plis_;
}

// Rebuilds the two plane stress helpers from the single internal law. Both are cleared first, so
// on an early return they are null, and callers detect an unusable law by testing loi_CP or
// loi_1D_CP2.
void LoiCritere::Construit_wrappers_membrane()
{
  loi_CP = nullptr;
  loi_1D_CP2.reset();
  if (lois_internes.size() != 1) return;
  Loi_comp_abstraite* cp = lois_internes.front()->Contraintes_planes_de_3D();
  // The cast gives null both when the conversion returns null and when it returns another kind of
  // law.
  loi_CP = dynamic_cast<LoiContraintesPlanes*>(cp);
  if (loi_CP == nullptr) return;
  // The uniaxial wrapper is derived from *loi_CP, so it can only be built after it. Method 2
  // passes true, any other value of choix_methode_cal_plis_memb_ passes false.
  loi_1D_CP2 = std::make_unique<LoiContraintesPlanesDouble>(*loi_CP, choix_methode_cal_plis_memb_ == 2);
}

void LoiCritere::Impose_mesure(Enum_type_deformation m)
{
  Loi_comp_abstraite::Impose_mesure(m);
  // The uniaxial wrapper is an object of its own, outside lois_internes, so it has to be given the
  // measure separately. It is null for the criteria other than the membrane one.
  if (loi_1D_CP2 != nullptr) loi_1D_CP2->Impose_mesure(m);
}

// Applies after a restart the same derivation as the command-file reader: the first law fixes the
// dimension and the category, later ones can only lead to the more complete category. It must run
// once the list is filled; with an empty list it changes nothing.
void LoiCritere::Derive_de_lois_internes()
{
  bool premiere = true;
  for (const Loi_comp_abstraite* l : lois_internes)
  {
    if (premiere)
    {
      Change_dimension(l->Dimension_loi());
      ChangeCategorie(l->Id_categorie());
      premiere = false;
    }
    else
      ChangeCategorie(Categorie_loi_comp_la_plus_complete(Id_categorie(), l->Id_categorie()));
    // The flag is only raised here, so one thermo-dependent law is enough and a later law cannot
    // cancel it.
    if (l->ThermoDependante()) thermo_dependant = true;
  }
}

int LoiCritere::TestComplet()
{
  int r = LoiAbstraiteGeneral::TestComplet();
  // The results are multiplied, so a single incomplete internal law gives 0 for the whole. The
  // loop does not stop at the first 0, which lets each law print its own message.
  for (Loi_comp_abstraite* l : lois_internes) r *= l->TestComplet();
  switch (type_critere)
  {
    case PLISSEMENT_MEMBRANE:
    case RUPTURE_SIGMA_PRINC:
    case RUPTURE_EPS_PRINC:
      if (type_critere != PLISSEMENT_MEMBRANE || loi_CP == nullptr || loi_1D_CP2 == nullptr)
      {
        std::cout << "\n erreur : dans le cas d'un critere " << Nom_Critere_Loi(type_critere)
                  << " le lois internes supports ne sont pas definies ... la loi n'est pas exploitable "
                  << "\n LoiCritere::TestComplet()";
        r = 0;
      }
      break;
    case PLISSEMENT_BIEL: break;
    default:
      std::cout << "\nErreur : valeur incorrecte du type de critere defini= " << Nom_Critere_Loi(type_critere)
                << "  !\n"
                << "\n LoiCritere::TestComplet()";
      r = 0;
  }
  return r;
}

Enum_comp_3D_CP_DP_1D LoiCritere::Comportement_3D_CP_DP_1D()
{
  // This can be asked before any internal law has been read, when front() would be undefined.
  if (lois_internes.empty()) return RIEN_COMP_3D_CP_DP_1D;
  return lois_internes.front()->Comportement_3D_CP_DP_1D();
}

// Builds the record of one integration point, which the caller receives as a raw pointer. The
// internal records depend on the criterion, so type_critere must be set and, for a membrane, the
// wrappers must already exist.
Loi_comp_abstraite::SaveResul* LoiCritere::New_et_Initialise()
{
  std::list<SaveResul*> l_save;
  switch (type_critere)
  {
    // For a membrane the record comes from the uniaxial wrapper, not from the internal law. It is
    // the one later found at the front of liste_des_SaveResul.
    case PLISSEMENT_MEMBRANE: l_save.push_back(loi_1D_CP2->New_et_Initialise()); break;
    case PLISSEMENT_BIEL: l_save.push_back(lois_internes.front()->New_et_Initialise()); break;
    case RUPTURE_SIGMA_PRINC:
    case RUPTURE_EPS_PRINC: break;
    default: Critere_incorrect_crit(type_critere, "\n LoiCritere::LoiCritere::New_et_Initialise()");
  }
  std::list<TenseurHH*> l_sig, l_sig_t;
  std::list<EnergieMeca> l_en, l_en_t;
  // One stress and one energy, at the current time and at t, go with each internal record. When
  // l_save is empty the four lists stay empty too.
  for (std::size_t i = 0; i < l_save.size(); ++i)
  {
    l_sig.push_back(NevezTenseurHH(dimension, 0.));
    l_sig_t.push_back(NevezTenseurHH(dimension, 0.));
    l_en.emplace_back();
    l_en_t.emplace_back();
  }
  auto* s = new SaveResul_LoiCritere(l_save, l_sig, l_sig_t, l_en, l_en_t, avec_ponderation, type_critere);
  // The lists built here are temporary and freed at once, so the SaveResul_LoiCritere constructor
  // has to duplicate what it receives rather than keep these pointers.
  for (SaveResul* x : l_save) delete x;
  for (TenseurHH* t : l_sig) delete t;
  for (TenseurHH* t : l_sig_t) delete t;
  Insertion_conteneur_dans_save_result(s);
  return s;
}

// Adds the moduli of the laws that contribute to the stress, each multiplied by its weight. With
// moduli 200 and 100 and weights 0.5 and 1, the result is 0.5 * 200 + 100 = 200. The static_cast
// requires a record made by New_et_Initialise.
double LoiCritere::Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul)
{
  auto* s = static_cast<SaveResul_LoiCritere*>(saveResul);
  double r = 0.;
  // The loop is bounded by both lists because a record can hold fewer entries than there are laws;
  // without entries the result is 0.
  for (std::size_t i = 0; i < lois_internes.size() && i < s->liste_des_SaveResul.size(); ++i)
  {
    if (completude_calcul[i] == TANGENT_UNIQUEMENT) continue;
    const double m = lois_internes[i]->Module_young_equivalent(temps, def, s->liste_des_SaveResul[i]);
    // A law without a stored coefficient counts with weight 1, so a short coefficient list does
    // not drop its modulus.
    const double w = (avec_ponderation && i < coef_ponderation_par_loi.size()) ? coef_ponderation_par_loi[i] : 1.;
    r += (w != 1.) ? w * m : m;
  }
  return r;
}

// Same weighted sum as Module_young_equivalent, with the same laws left out; a change in the
// weighting has to be made in both.
double LoiCritere::Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul)
{
  auto* s = static_cast<SaveResul_LoiCritere*>(saveResul);
  double r = 0.;
  for (std::size_t i = 0; i < lois_internes.size() && i < s->liste_des_SaveResul.size(); ++i)
  {
    if (completude_calcul[i] == TANGENT_UNIQUEMENT) continue;
    const double m = lois_internes[i]->Module_compressibilite_equivalent(temps, def, s->liste_des_SaveResul[i]);
    const double w = (avec_ponderation && i < coef_ponderation_par_loi.size()) ? coef_ponderation_par_loi[i] : 1.;
    r += (w != 1.) ? w * m : m;
  }
  return r;
}

// The sum of compressibility moduli has a meaning only if each law entering it knows its own.
// Tangent-only laws are left out as they are in that sum, and a law without internal laws answers
// false.
bool LoiCritere::Compressibilite_equivalente_connue() const
{
  for (std::size_t i = 0; i < lois_internes.size(); ++i)
    if (completude_calcul[i] != TANGENT_UNIQUEMENT && !lois_internes[i]->Compressibilite_equivalente_connue())
      return false;
  return !lois_internes.empty();
}

// The answer comes from the first internal record, so that list must not be empty. The law asked
// depends on the criterion, since the membrane record was created by a wrapper.
double LoiCritere::HsurH0(SaveResul* saveResul) const
{
  auto* s = static_cast<SaveResul_LoiCritere*>(saveResul);
  switch (type_critere)
  {
    case PLISSEMENT_MEMBRANE: return loi_CP->HsurH0(s->liste_des_SaveResul.front());
    // the bar's own law answers with its own record
    case PLISSEMENT_BIEL: return lois_internes.front()->HsurH0(s->liste_des_SaveResul.front());
    default:
      std::cout << "\nErreur : LoiCritere::HsurH0(.. non implante pour le critere " << Nom_Critere_Loi(type_critere)
                << "  !\n";
      Sortie(1);
  }
}

namespace {

// A membrane point slack after the criterion: no stress, its ratios held.
bool Point_relache(const LoiCritere::SaveResul_LoiCritere& s)
{
  // The wrinkled state, 3, is deliberately absent from this test: Rapport_epaisseur handles it
  // separately, before it questions the internal law.
  return s.cas_cal_plis == 2 || s.cas_cal_plis == -3;
}

}  // namespace

// Passes on the thickness ratio of the internal law, corrected for the state of the membrane.
// False means that no ratio is available, as with a foreign record or an empty list, and the
// caller has to update the thickness itself.
bool LoiCritere::Rapport_epaisseur(SaveResul* saveResul, double& r, double& pente) const
{
  auto* s = dynamic_cast<SaveResul_LoiCritere*>(saveResul);
  if (s == nullptr || lois_internes.empty() || s->liste_des_SaveResul.empty())
    return false;
  // a wrinkled point's thickness is the uniaxial wrapper's, whose width is free: the element
  // keeps its own update
  if (type_critere == PLISSEMENT_MEMBRANE && s->cas_cal_plis == 3)
    return false;
  if (!lois_internes.front()->Rapport_epaisseur(s->liste_des_SaveResul.front(), r, pente))
    return false;
  // The ratio of a slack point is kept but its slope is cancelled: an internal answer of r = 0.98
  // with a slope of -0.3 leaves as 0.98 and 0. This must come after the call that sets pente.
  if (type_critere == PLISSEMENT_MEMBRANE && Point_relache(*s))
    pente = 0.;
  return true;
}

// Gives the variation of the thickness ratio, consistent with the slope above: a slack membrane
// point gets a vector of zeros with the length supplied by the internal law. A null result means
// that no variation is available.
const Vecteur* LoiCritere::d_Rapport_epaisseur(SaveResul* saveResul) const
{
  auto* s = dynamic_cast<SaveResul_LoiCritere*>(saveResul);
  if (s == nullptr || lois_internes.empty() || s->liste_des_SaveResul.empty())
    return nullptr;
  const Vecteur* d = lois_internes.front()->d_Rapport_epaisseur(s->liste_des_SaveResul.front());
  if (type_critere != PLISSEMENT_MEMBRANE)
    return d;
  if (Point_relache(*s))
  {
    if (d == nullptr)
      return nullptr;
    // The size follows the internal law's vector, so 9 components give 9 zeros, and storage is
    // changed only when the length differs.
    if (d_rapport_nul.Taille() != d->Taille())
      d_rapport_nul.Change_taille(d->Taille());
    d_rapport_nul.Zero();
    // The address is that of a member shared by all points using this law, so it stays meaningful
    // only while the law exists and must not be kept as data of one point.
    return &d_rapport_nul;
  }
  return d;
}

// The section ratio goes through without any correction by the criterion. False is returned for a
// foreign record or an empty list, before front() is used.
bool LoiCritere::Rapport_section(SaveResul* saveResul, double& r) const
{
  auto* s = dynamic_cast<SaveResul_LoiCritere*>(saveResul);
  if (s == nullptr || lois_internes.empty() || s->liste_des_SaveResul.empty())
    return false;
  return lois_internes.front()->Rapport_section(s->liste_des_SaveResul.front(), r);
}

const Vecteur* LoiCritere::d_Rapport_section(SaveResul* saveResul) const
{
  // a slack bar carries no stress: its section's variation does not enter the tangent
  auto* s = dynamic_cast<SaveResul_LoiCritere*>(saveResul);
  if (s == nullptr || lois_internes.empty() || s->liste_des_SaveResul.empty())
    return nullptr;
  return lois_internes.front()->d_Rapport_section(s->liste_des_SaveResul.front());
}

// ------------------------------------------------------------------ command file

void LoiCritere::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                             LesFonctions_nD& lesFonctionsnD)
{
  // The criterion is read first because the internal laws are checked against it further down.
  entreePrinc->Lecture_et_verif_mot_cle(appelant_crit, "TYPE_DE_CRITERE_");
  *entreePrinc->flot_donnee >> type_critere;
  // Cleared before the test, so that reading the data again does not keep the option from an
  // earlier reading.
  avecNiveauSigmaI_mini_pour_plis_ = false;
  if (Contient_crit(entreePrinc, "avecNiveauSigmaI_mini_pour_plis_"))
  {
    std::string mot;
    *entreePrinc->flot_donnee >> mot;
    if (mot != "avecNiveauSigmaI_mini_pour_plis_")
      Erreur_lecture_crit(entreePrinc,
                          "\n erreur en lecture, on aurait du lire le mot cle avecNiveauSigmaI_mini_pour_plis_"
                          " alors qu'on a lu " +
                              mot + "\n LoiCritere::LectureDonneesParticulieres(...",
                          "**erreur01**");
    avecNiveauSigmaI_mini_pour_plis_ = true;
  }
  VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "TYPE_DE_CRITERE_ " + Nom_Critere_Loi(type_critere));
  entreePrinc->NouvelleDonnee();
  // The test looks at the current line, so each internal law must leave the reader on the line
  // after its own data. Each pass takes the optional threshold block, the line with the law's
  // name, then the law's data.
  while (!Contient_crit(entreePrinc, "fin_loi_interne"))
  {
    if (avecNiveauSigmaI_mini_pour_plis_) Lecture_niveau_declenchement(entreePrinc, lesCourbes1D, lesFonctionsnD);
    std::string nom_loi;
    *entreePrinc->flot_donnee >> nom_loi;
    // Without a keyword the law supplies both stress and tangent. Since the two keywords sit in an
    // else-if chain, a line can select only one restriction.
    Enumcompletudecalcul completude = CONTRAINTE_ET_TANGENT;
    if (Contient_crit(entreePrinc, "sigma_seulement_"))
    {
      std::string mot;
      *entreePrinc->flot_donnee >> mot;
      if (mot != "sigma_seulement_")
        Erreur_lecture_crit(entreePrinc,
                            "\n erreur en lecture, on aurait du lire le mot cle sigma_seulement_ alors qu'on a lu " +
                                mot + "\n LoiCritere::LectureDonneesParticulieres (...",
                            "**erreur2**");
      completude = CONTRAINTE_UNIQUEMENT;
    }
    else if (Contient_crit(entreePrinc, "tangent_seulement_"))
    {
      std::string mot;
      *entreePrinc->flot_donnee >> mot;
      if (mot != "tangent_seulement_")
        Erreur_lecture_crit(entreePrinc,
                            "\n erreur en lecture, on aurait du lire le mot cle tangent_seulement_ alors qu'on a lu " +
                                mot + "\n LoiCritere::LectureDonneesParticulieres (...",
                            "**erreur3**");
      completude = TANGENT_UNIQUEMENT;
    }
    // The unique_ptr keeps the law until it is known to be mechanical, so the error path frees it.
    // After release() it belongs to lois_internes, which the destructor empties.
    std::unique_ptr<LoiAbstraiteGeneral> loi(LesLoisDeComp::Def_loi(nom_loi));
    auto* interne = dynamic_cast<Loi_comp_abstraite*>(loi.get());
    // Taken before the push_back below, otherwise the list would no longer be empty and the
    // messages could not tell the first law from the others.
    const bool premiere = lois_internes.empty();
    const auto non_mecanique = [&](Enum_categorie_loi_comp cat) {
      Erreur_lecture_crit(entreePrinc,
                          std::string(premiere ? "\n erreur1 en lecture" : "\n erreur en lecture") +
                              " des lois constitutives elementaire d'une loi LoiCritere" + "\n la loi lue: " +
                              nom_loi + " n'est pas une loi mecanique, elle fait partie " + " de la categorie: " +
                              Nom_categorie_loi_comp(cat),
                          premiere ? "**erreur LoiCritere::LectureDonneesParticulieres (...**"
                                   : "**erreur2 LoiCritere::LectureDonneesParticulieres (...**");
    };
    if (interne == nullptr) non_mecanique(loi->Id_categorie());
    loi.release();
    lois_internes.push_back(interne);
    completude_calcul.push_back(completude);
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "la loi interne " + nom_loi);
    entreePrinc->NouvelleDonnee();
    interne->LectureDonneesParticulieres(entreePrinc, lesCourbes1D, lesFonctionsnD);
    // The category is checked again after the law has read its data, because it may be settled
    // only then: a LoiCritere starts with RIEN_CATEGORIE_LOI_COMP and changes it while reading.
    if (!GroupeMecanique(interne->Id_categorie())) non_mecanique(interne->Id_categorie());
    if (lois_internes.size() == 1)
    {
      Change_dimension(interne->Dimension_loi());
      ChangeCategorie(interne->Id_categorie());
    }
    else
    {
      // Later laws are compared with the first one, whose dimension this law has already taken.
      if (interne->Dimension_loi() != lois_internes.front()->Dimension_loi())
        Erreur_lecture_crit(entreePrinc,
                            "\n erreur en lecture des lois constitutives elementaire d'une loi LoiCritere"
                            "\n la loi lue: " +
                                nom_loi + " n'a pas la meme dimension que la premier loi lue",
                            "lecture  LoiCritere");
      ChangeCategorie(Categorie_loi_comp_la_plus_complete(Id_categorie(), interne->Id_categorie()));
    }
    if (interne->ThermoDependante()) thermo_dependant = true;
  }
  VerifCoefLoi::Record_du_mot_cle(*entreePrinc, Id_comport(), "fin_loi_interne");
  entreePrinc->NouvelleDonnee();

  // Refuses several laws and also none: a list closed at once by fin_loi_interne has size 0 and is
  // rejected. After this call, lois_internes.front() is defined.
  const auto une_seule = [&]() {
    if (lois_internes.size() != 1)
      Erreur_lecture_crit(entreePrinc,
                          "\n erreur : dans le cas d'un critere " + Nom_Critere_Loi(type_critere) +
                              " une seule loi interne est autorise alors qu'ici il y a " +
                              std::to_string(lois_internes.size()) +
                              " loi(s) definie(s), revoir les donnees d'entree " +
                              "\n LoiCritere::LectureDonneesParticulieres (...",
                          "**erreur3**");
  };
  switch (type_critere)
  {
    case PLISSEMENT_MEMBRANE:
    {
      une_seule();
      // Only an internal law that converts to LoiContraintesPlanes leaves loi_CP non-null, which
      // is what the next test relies on.
      Construit_wrappers_membrane();
      if (loi_CP == nullptr)
        Erreur_lecture_crit(entreePrinc,
                            "\n erreur : dans le cas d'un critere " + Nom_Critere_Loi(type_critere) +
                                " la loi de comportement ne provient pas d'une loi 3D, on ne peut pas l'utiliser ! " +
                                "\n LoiCritere::LectureDonneesParticulieres (...",
                            "**erreur4**");
      // This block is optional and sits between fin_loi_interne and the control parameters. It can
      // be read only now, because the uniaxial wrapper that takes its contents has just been
      // built.
      if (Contient_crit(entreePrinc, "parametres_controle_pour_contraintes_planes_double_"))
      {
        std::string mot;
        *entreePrinc->flot_donnee >> mot;
        if (mot != "parametres_controle_pour_contraintes_planes_double_")
          Erreur_lecture_crit(entreePrinc,
                              "\n erreur en lecture, on aurait du lire le mot cle "
                              "parametres_controle_pour_contraintes_planes_double_ alors qu'on a lu " +
                                  mot + "\n LoiCritere::LectureDonneesParticulieres (...",
                              "**erreur41**");
        VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, mot);
        entreePrinc->NouvelleDonnee();
        // The wrapper reads its parameters and must stop just before the closing keyword, which is
        // read and compared here.
        loi_1D_CP2->LectureParametres_controles(entreePrinc, lesCourbes1D, lesFonctionsnD);
        *entreePrinc->flot_donnee >> mot;
        if (mot != "fin_parametres_controle_pour_contraintes_planes_double_")
          Erreur_lecture_crit(entreePrinc,
                              "\n erreur en lecture, on aurait du lire le mot cle "
                              "fin_parametres_controle_pour_contraintes_planes_double_ alors qu'on a lu " +
                                  mot + "\n LoiCritere::LectureDonneesParticulieres (...",
                              "**erreur42**");
        VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, mot);
      }
      if (d_sigma_deps_travail == nullptr) d_sigma_deps_travail = NevezTenseurHHHH(22, 0.);
      // Uses the method known so far. The control block comes later and may change it, in which
      // case Lecture_parametres_controle sets the wrapper again.
      loi_1D_CP2->Change_calcul_en_3D_via_direction_quelconque(choix_methode_cal_plis_memb_ == 2);
      break;
    }
    case PLISSEMENT_BIEL:
      une_seule();
      if (lois_internes.front()->Dimension_loi() != 1 && lois_internes.front()->Dimension_loi() != 4)
        Erreur_lecture_crit(entreePrinc,
                            "\n erreur : dans le cas d'un critere " + Nom_Critere_Loi(type_critere) +
                                " la loi de comportement doit etre de type 1D, on ne peut pas l'utiliser ! " +
                                "\n LoiCritere::LectureDonneesParticulieres (...",
                            "**erreur4**");
      if (d_sigma_deps_travail == nullptr) d_sigma_deps_travail = NevezTenseurHHHH(11, 0.);
      break;
    case RUPTURE_SIGMA_PRINC:
    case RUPTURE_EPS_PRINC:
      une_seule();
      if (Comp_3D_CP_DP_1D(lois_internes.front()->Id_comport()) != COMP_3D)
        Erreur_lecture_crit(entreePrinc,
                            "\n erreur : dans le cas d'un critere " + Nom_Critere_Loi(type_critere) +
                                " la loi de comportement n'est pas une loi 3D, on ne peut pas l'utiliser ! " +
                                "\n LoiCritere::LectureDonneesParticulieres (...",
                            "**erreur5**");
      loi_3D_rupture = lois_internes.front();
      break;
    default:
      Erreur_lecture_crit(entreePrinc,
                          "\nErreur : valeur incorrecte du type de critere defini= " + Nom_Critere_Loi(type_critere) +
                              "  !\n" + "\n LoiCritere::LectureDonneesParticulieres (...",
                          "**erreur4**");
  }
  // After the double plane stress block the current line is still its closing keyword, already
  // used, so the reader has to move on. If the line already holds one of the two expected keywords
  // it must stay, or that keyword would be lost.
  if (!Contient_crit(entreePrinc, "fin_loi_critere") &&
      !Contient_crit(entreePrinc, "avec_parametres_controle_pour_loi_critere_"))
    entreePrinc->NouvelleDonnee();
  if (Contient_crit(entreePrinc, "avec_parametres_controle_pour_loi_critere_"))
  {
    VerifCoefLoi::Record_du_mot_cle(*entreePrinc, Id_comport(), "avec_parametres_controle_pour_loi_critere_");
    entreePrinc->NouvelleDonnee();
    Lecture_parametres_controle(entreePrinc, lesFonctionsnD);
    VerifCoefLoi::Record_du_mot_cle(*entreePrinc, Id_comport(), "fin_parametres_controle_pour_loi_critere_");
  }
  // Without a control block the closing keyword is on the current line and is taken here. With
  // one, the current line ends that block, the step below passes it, and the closing keyword is
  // met by the second test.
  if (Contient_crit(entreePrinc, "fin_loi_critere"))
    VerifCoefLoi::Record_du_mot_cle(*entreePrinc, Id_comport(), "fin_loi_critere");
  entreePrinc->NouvelleDonnee();
  if (Contient_crit(entreePrinc, "fin_loi_critere"))
  {
    VerifCoefLoi::Record_du_mot_cle(*entreePrinc, Id_comport(), "fin_loi_critere");
    entreePrinc->NouvelleDonnee();
  }
  // The deformation type and comment level come last, so the reader must already stand on the line
  // after the law's closing keyword.
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, false);
}

// Reads keyword and value pairs until a line holds the closing keyword, which is left for the
// caller to consume. Several pairs may share a line, since a new line is fetched only when the
// current one runs out.
void LoiCritere::Lecture_parametres_controle(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD)
{
  MotCle motCle(Tableau<std::string>{});
  const std::string fin = "fin_parametres_controle_pour_loi_critere_";
  std::string mot;
  while (!Contient_crit(entreePrinc, fin.c_str()))
  {
    // A global keyword here means that the block was not closed; going on would swallow the next
    // section of the command file.
    if (motCle.SimotCle(entreePrinc->ligne_filtree))
      Erreur_lecture_crit(entreePrinc,
                          "\n erreur de lecture des parametre de reglage : on n'a pas trouve le mot cle "
                          " fin_parametres_controle_pour_loi_critere_ et par contre la ligne courante contient un mot cle global  ",
                          "** erreur5 des parametres de reglage de la loi de comportement de LoiCritere::LectureDonneesParticulieres( **");
    *entreePrinc->flot_donnee >> mot;
    // the record exhausted (a word read at its very end is still a word)
    if (entreePrinc->flot_donnee->fail())
    {
      if (!entreePrinc->flot_donnee->eof())
        Erreur_lecture_crit(entreePrinc, "\n erreur de lecture inconnue  ",
                            "** erreur4 des parametres de reglage de la loi de comportement de LoiCritere::LectureDonneesParticulieres( **");
      entreePrinc->NouvelleDonnee();
      continue;
    }
    if (mot == "permet_affichage_")
      Lecture_permet_affichage(entreePrinc, lesFonctionsnD);
    else if (mot == "choix_methode_cal_plis_memb_")
    {
      *entreePrinc->flot_donnee >> choix_methode_cal_plis_memb_;
      // The wrapper already exists at this point for a membrane and holds the earlier choice, so a
      // new value must be passed on. For the bar criterion the pointer is null.
      if (loi_1D_CP2 != nullptr)
        loi_1D_CP2->Change_calcul_en_3D_via_direction_quelconque(choix_methode_cal_plis_memb_ == 2);
    }
    else if (mot == "choix_calcul_epaisseur_si_relachement_complet_")
      *entreePrinc->flot_donnee >> choix_calcul_epaisseur_si_relachement_complet_;
    else if (mot == "recalcul_dir_plis_")
    {
      std::string nom;
      *entreePrinc->flot_donnee >> nom;
      // The former function is freed only if the law owns it, and the pointer is set to null at
      // once. If the reading below throws, the destructor then does not delete the same object
      // again.
      if (recalcul_dir_plis_ != nullptr && recalcul_dir_plis_->NomFonction() == "_") delete recalcul_dir_plis_;
      recalcul_dir_plis_ = nullptr;
      // a scalar function, whether shared or defined here
      const auto verifie_scalaire = [&](const Fonction_nD& f) {
        if (f.NbComposante() != 1)
          Erreur_lecture_crit(entreePrinc,
                              "\n erreur en lecture, la fonction " + nom + " est une fonction vectorielle a   " +
                                  std::to_string(f.NbComposante()) +
                                  " composante alors qu'elle devrait etre scalaire ! " +
                                  " elle n'est donc pas utilisable !! ",
                              std::string("\n**erreur** \n") + "LoiCritere::LectureDonneesParticulieres" + "(...");
      };
      // A name known to LesFonctions_nD gives a shared function, checked before it is stored. Any
      // other name is taken as a function type, and the function is built on the spot under the
      // name "_", which makes this law its owner.
      if (lesFonctionsnD.Existe(nom))
      {
        Fonction_nD* f = lesFonctionsnD.Trouve(nom);
        verifie_scalaire(*f);
        recalcul_dir_plis_ = f;
      }
      else
      {
        Fonction_nD::Fin_entete(*entreePrinc, "_", Id_Nom_Fonction_nD(nom));
        // Held by the unique_ptr until it has been read and found scalar; a function with 3
        // components, for example, is refused and freed.
        std::unique_ptr<Fonction_nD> f(Fonction_nD::New_Fonction_nD("_", Id_Nom_Fonction_nD(nom)));
        f->LectDonnParticulieres_Fonction_nD("_", entreePrinc);
        verifie_scalaire(*f);
        lesFonctionsnD.Lien_fonction(f.get());
        recalcul_dir_plis_ = f.release();
      }
    }
    else
    {
      std::cout << "\n erreur en lecture d'un parametre, le mot cle est inconnu "
                << " on a lu : " << mot << "\n de la loi " << Nom_comp(Id_comport()) << ", fichier "
                << entreePrinc->Nom_fichier_courant() << " ligne " << entreePrinc->Numero_ligne_courante() << "\n";
      if (ParaGlob::NiveauImpression() > 3)
        std::cout << "\n LoiCritere::LectureDonneesParticulieres((UtilLecture * entreePrinc) " << "\n";
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  }
}

// Reads the quantities that control the trigger level, then their functions in the same order.
// Time gets a curve, each ddl adds its own curve to ponder_grandeurs, and the global quantities
// share a single nD function.
void LoiCritere::Lecture_niveau_declenchement(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                              LesFonctions_nD& lesFonctionsnD)
{
  entreePrinc->Lecture_et_verif_mot_cle(appelant_crit, "les_grandeurs_de_controle_=");
  // the list must be closed on its record
  std::vector<std::string> noms;
  std::string nom;
  while (true)
  {
    // A read that fails at the end of the line may leave the string untouched, so the clearing
    // keeps the previous name out of the error message.
    nom.clear();
    *entreePrinc->flot_donnee >> nom;
    const bool fin_du_record = !*entreePrinc->flot_donnee;
    if (!fin_du_record && nom == "fin_grandeurs_") break;
    // The global quantity is looked up in lower case, while TEMPS and the ddl names are compared
    // as written. The end of the line before fin_grandeurs_ is refused as well.
    const bool acceptable = !fin_du_record && (nom == "TEMPS" || Ddl_enum_etendu::VerifExistence(nom) ||
                                               EstUneGrandeurGlobale(Minuscules(nom)));
    if (!acceptable)
      Erreur_lecture_crit(entreePrinc,
                          "\n erreur en lecture, le type de grandeur lu" + nom + " n'est pas acceptable  " +
                              "\n LoiCritere::LectureDonneesParticulieres (...",
                          "**erreur05**");
    noms.push_back(nom);
  }
  entreePrinc->NouvelleDonnee();
  entreePrinc->Lecture_et_verif_mot_cle(appelant_crit, "deb_fonct_=");
  // With TEMPS, one ddl and then two global quantities, the first three names each trigger a
  // reading and the fourth triggers none, because the function read at the third covers both
  // globals.
  for (const std::string& n : noms)
  {
    if (n == "TEMPS")
    {
      // Time can be treated more than once, so a curve owned by this law is freed before its
      // pointer is replaced; a shared one is left alone.
      if (ponder_temps != nullptr && ponder_temps->NomCourbe() == "_") delete ponder_temps;
      ponder_temps = Lecture_courbe(entreePrinc, lesCourbes1D);
    }
    else if (Ddl_enum_etendu::VerifExistence(n))
    {
      if (ponder_grandeurs == nullptr) ponder_grandeurs = std::make_unique<Ponderation>();
      ponder_grandeurs->LectureDonneesPonderation_uneCourbe(Ddl_enum_etendu(n), entreePrinc, lesCourbes1D);
    }
    else if (ponder_grandeurs_globales == nullptr)
    {
      // one function of all the global quantities, read at the first of them
      List_io<std::string> globales;
      // The names are collected in the order of the list, which is therefore the order in which
      // the function's arguments are declared.
      for (const std::string& g : noms)
        if (g != "TEMPS" && !Ddl_enum_etendu::VerifExistence(g)) globales.push_back(g);
      ponder_grandeurs_globales = std::make_unique<Ponderation_TypeQuelconque>();
      ponder_grandeurs_globales->LecturePonderation(globales, entreePrinc, lesFonctionsnD);
    }
  }
  entreePrinc->Lecture_et_verif_mot_cle(appelant_crit, "fin_fonct_");
  entreePrinc->NouvelleDonnee();
}

// ------------------------------------------------------------------ display

void LoiCritere::Affiche() const
{
  std::cout << " \n loi critere " << Nom_Critere_Loi(type_critere) << " nb lois internes " << lois_internes.size();
  for (std::size_t i = 0; i < lois_internes.size(); ++i)
  {
    std::cout << "\n loi interne " << (i + 1) << Nom_completude_crit(completude_calcul[i]);
    lois_internes[i]->Affiche();
  }
  std::cout << "\n choix_methode_cal_plis_memb_= " << choix_methode_cal_plis_memb_
            << " choix_calcul_epaisseur_si_relachement_complet_= " << choix_calcul_epaisseur_si_relachement_complet_
            << "\n";
}

// The template follows the order expected by LectureDonneesParticulieres: criterion, internal law,
// fin_loi_interne, optional control block, closing keyword. A change in that reader has to be
// carried over here.
void LoiCritere::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::ostream& sort = *entreePrinc.Commande_pointInfo();
  sort << "\n# ....... loi critere ........"
       << "\n# TYPE_DE_CRITERE_ PLISSEMENT_MEMBRANE   # ou PLISSEMENT_BIEL"
       << "\n#   LOI_CONTRAINTES_PLANES               # la loi interne (sur une ligne)"
       << "\n#     NEWTON_LOCAL"
       << "\n#     ISOELAS"
       << "\n#       200000 0.3"
       << "\n#     fin_loi_contrainte_plane"
       << "\n# fin_loi_interne"
       << "\n# avec_parametres_controle_pour_loi_critere_"
       << "\n#   choix_calcul_epaisseur_si_relachement_complet_ 1"
       << "\n# fin_parametres_controle_pour_loi_critere_"
       << "\n# fin_loi_critere"
       << "\n";
}

// ------------------------------------------------------------------ restart

void LoiCritere::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  // For another cas the internal laws alone write, and nothing marks their number; the reader
  // counts on having the same laws already in place.
  if (cas != 1)
  {
    for (Loi_comp_abstraite* l : lois_internes) l->Ecriture_base_info_loi(sort, cas);
    return;
  }
  sort << "\n  LOI_CRITERE " << lois_internes.size() << " ";
  sort << "\n   type_calcul_additif " << type_calcul_additif;
  sort << " avec_ponderation " << (avec_ponderation ? 1 : 0);
  sort << " ,_les_lois: ";
  for (std::size_t i = 0; i < lois_internes.size(); ++i)
  {
    // With avec_ponderation set, the reader expects this block before each law, so
    // ponderations_par_loi has to hold one entry per internal law.
    if (avec_ponderation && i < ponderations_par_loi.size())
    {
      Ponderation& p = ponderations_par_loi[i];
      const int n = p.Type_grandeur().Taille();
      sort << "\n avec_fonctions_de_ponderation_des_grandeurs: " << n << " ";
      for (int k = 1; k <= n; ++k) sort << p.Type_grandeur()(k) << " " << (p.Valeur_aux_noeuds()(k) ? 1 : 0) << " ";
      sort << "\n les_courbes: ";
      for (int k = 1; k <= n; ++k) LesCourbes1D::Ecriture_pour_base_info(sort, cas, p.C_proport()(k));
    }
    sort << "\n " << lois_internes[i]->Nom_comport() << "  ";
    sort << Nom_completude_crit(completude_calcul[i]);
    lois_internes[i]->Ecriture_base_info_loi(sort, cas);
  }
  sort << "\n autres-parametres_loi_critere:--> ";
  Affiche_niveau_affichage(sort, cas);
  sort << "\n choix_methode_cal_plis_memb= " << choix_methode_cal_plis_memb_;
  // The flag 0 or 1 tells the reader whether a function follows. The function itself is written by
  // LesFonctions_nD, which also reads it back.
  if (recalcul_dir_plis_ == nullptr)
    sort << "\n recalcul_dir_plis= " << " 0 ";
  else
  {
    sort << "\n recalcul_dir_plis= " << " 1 ";
    LesFonctions_nD::Ecriture_pour_base_info(sort, cas, recalcul_dir_plis_);
  }
  // what a restarted law needs to compute
  sort << "\n type_critere= " << Nom_Critere_Loi(type_critere);
  sort << " choix_calcul_epaisseur_si_relachement_complet= " << choix_calcul_epaisseur_si_relachement_complet_;
  sort << " niveau_declenchement_defaut= " << niveau_declenchement_defaut;
  sort << " niveau_par_fonctions= " << (avecNiveauSigmaI_mini_pour_plis_ ? 1 : 0);
  // The three level flags exist only when functions are used. A level that depends on time alone
  // writes 1 and its curve, then 0 and 0.
  if (avecNiveauSigmaI_mini_pour_plis_)
  {
    sort << " niveau_temps= " << (ponder_temps != nullptr ? 1 : 0) << " ";
    if (ponder_temps != nullptr) LesCourbes1D::Ecriture_pour_base_info(sort, cas, ponder_temps);
    sort << " niveau_grandeurs= " << (ponder_grandeurs != nullptr ? 1 : 0) << " ";
    if (ponder_grandeurs != nullptr) ponder_grandeurs->Ecriture_base_info(sort, cas);
    sort << " niveau_globales= " << (ponder_grandeurs_globales != nullptr ? 1 : 0) << " ";
    if (ponder_grandeurs_globales != nullptr) ponder_grandeurs_globales->Ecriture_base_info(sort, cas, false);
  }
  // The wrapper's parameters are written last because the reader can rebuild the wrapper only
  // after it knows the internal law, the criterion and the method.
  sort << " controle_CP2= " << (loi_1D_CP2 != nullptr ? 1 : 0) << " ";
  if (loi_1D_CP2 != nullptr) loi_1D_CP2->Ecriture_base_info_loi(sort, cas);
}

// Replaces the internal laws by those of the record, then restores the parameters, and only then
// derives the dimension, category, wrappers and work tensor. These derived objects depend on the
// values read before them and are not stored themselves, apart from the wrapper's own parameters.
void LoiCritere::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                                       LesFonctions_nD& lesFonctionsnD)
{
  if (cas != 1)
  {
    for (Loi_comp_abstraite* l : lois_internes) l->Lecture_base_info_loi(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
    return;
  }
  // the keyword is there unless the registry has read it
  std::string mot;
  std::size_t nb = 0;
  ent >> mot;
  // Both "LOI_CRITERE 1" and "1" give nb = 1. In the second case the word just read is already the
  // count, hence the conversion from text.
  if (mot == "LOI_CRITERE")
    ent >> nb;
  else
    nb = static_cast<std::size_t>(std::stoul(mot));
  int pond = 0;
  ent >> mot >> type_calcul_additif >> mot >> pond >> mot;
  avec_ponderation = (pond != 0);
  // The old laws are freed and the parallel lists emptied together, because the loop appends to
  // each of them and they must keep the same index.
  for (Loi_comp_abstraite* l : lois_internes) delete l;
  lois_internes.clear();
  completude_calcul.clear();
  coef_ponderation_par_loi.clear();
  ponderations_par_loi.clear();
  // The stream is part of the condition, so a truncated record stops the loop instead of creating
  // laws from words that were not read.
  for (std::size_t i = 0; i < nb && ent; ++i)
  {
    if (avec_ponderation)
    {
      int n = 0;
      ent >> mot >> n;
      // The count is checked before it sizes the tables; a negative value or one above 1000 is
      // taken as a misread record.
      if (!ent || n < 0 || n > 1000)
      {
        std::cout << "\n  *** erreur en lecture des ponderations de la loi " << (i + 1)
                  << "\n LoiCritere::Lecture_base_info_loi(...";
        Sortie(1);
      }
      Ponderation p;
      p.Type_grandeur().Change_taille(n);
      p.Valeur_aux_noeuds().Change_taille(n);
      p.C_proport().Change_taille(n, nullptr);
      for (int k = 1; k <= n; ++k)
      {
        // The node flag was written as 0 or 1, so it is read as an integer and converted.
        int aux_noeuds = 0;
        ent >> p.Type_grandeur()(k) >> aux_noeuds;
        p.Valeur_aux_noeuds()(k) = (aux_noeuds != 0);
      }
      ent >> mot;
      for (int k = 1; k <= n; ++k) p.C_proport()(k) = lesCourbes1D.Lecture_pour_base_info(ent, cas, p.C_proport()(k));
      ponderations_par_loi.push_back(p);
    }
    std::string nom_loi, genre;
    ent >> nom_loi >> genre;
    Enumcompletudecalcul c = CONTRAINTE_ET_TANGENT;
    if (genre == "CONTRAINTE_UNIQUEMENT")
      c = CONTRAINTE_UNIQUEMENT;
    else if (genre == "TANGENT_UNIQUEMENT")
      c = TANGENT_UNIQUEMENT;
    else if (genre != "CONTRAINTE_ET_TANGENT")
    {
      std::cout << "\n  *** erreur en lecture du type d'action a faire avec la loi, on a lue " << genre
                << " au lieu d'un des noms suivants CONTRAINTE_ET_TANGENT CONTRAINTE_UNIQUEMENT TANGENT_UNIQUEMENT "
                << "\n LoiCritere::Lecture_base_info_loi(...";
      Sortie(1);
    }
    // As in the command-file reader, the law belongs to the unique_ptr until the cast has shown
    // that it can be stored.
    std::unique_ptr<LoiAbstraiteGeneral> loi(LesLoisDeComp::Def_loi(nom_loi));
    auto* interne = dynamic_cast<Loi_comp_abstraite*>(loi.get());
    if (interne == nullptr)
    {
      std::cout << "\n  *** erreur en lecture de la loi interne " << nom_loi << "\n LoiCritere::Lecture_base_info_loi(...";
      Sortie(1);
    }
    loi.release();
    lois_internes.push_back(interne);
    completude_calcul.push_back(c);
    // Weights are not part of the record; the neutral value 1 keeps this list as long as the laws
    // and leaves the equivalent moduli unscaled.
    if (avec_ponderation) coef_ponderation_par_loi.push_back(1.);
    interne->Lecture_base_info_loi(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
  }
  ent >> mot;
  Lecture_permet_affichage(ent, cas, lesFonctionsnD);
  int avec_fct = 0;
  ent >> mot >> choix_methode_cal_plis_memb_ >> mot >> avec_fct;
  // The present pointer is handed over with the request, and the returned one replaces it.
  if (avec_fct != 0) recalcul_dir_plis_ = lesFonctionsnD.Lecture_pour_base_info(ent, cas, recalcul_dir_plis_);
  std::string nom_critere;
  int par_fonctions = 0, controle = 0;
  ent >> mot >> nom_critere >> mot >> choix_calcul_epaisseur_si_relachement_complet_ >> mot >>
      niveau_declenchement_defaut >> mot >> par_fonctions;
  if (par_fonctions != 0)
  {
    int avec = 0;
    ent >> mot >> avec;
    if (avec != 0)
      ponder_temps = lesCourbes1D.Lecture_pour_base_info(ent, cas, ponder_temps);
    ent >> mot >> avec;
    if (avec != 0)
    {
      if (ponder_grandeurs == nullptr) ponder_grandeurs = std::make_unique<Ponderation>();
      ponder_grandeurs->Lecture_base_info(ent, cas, lesCourbes1D);
    }
    ent >> mot >> avec;
    if (avec != 0)
    {
      if (ponder_grandeurs_globales == nullptr)
        ponder_grandeurs_globales = std::make_unique<Ponderation_TypeQuelconque>();
      ponder_grandeurs_globales->Lecture_base_info(ent, cas, lesFonctionsnD);
    }
  }
  ent >> mot >> controle;
  // The criterion is stored as a name, so its numbering may change without making records
  // unreadable. It must be set before the switch below, which picks the objects to rebuild.
  type_critere = Id_Nom_Critere_Loi(nom_critere);
  avecNiveauSigmaI_mini_pour_plis_ = (par_fonctions != 0);
  Derive_de_lois_internes();
  // Deleted and set to null before the switch, because not all branches allocate a new tensor and
  // the destructor would otherwise free the old one a second time.
  delete d_sigma_deps_travail;
  d_sigma_deps_travail = nullptr;
  loi_3D_rupture = nullptr;
  switch (type_critere)
  {
    case PLISSEMENT_MEMBRANE:
      // Needs the internal law and choix_methode_cal_plis_memb_, both read by now; it also
      // discards any wrapper from an earlier definition.
      Construit_wrappers_membrane();
      d_sigma_deps_travail = NevezTenseurHHHH(22, 0.);
      break;
    case PLISSEMENT_BIEL: d_sigma_deps_travail = NevezTenseurHHHH(11, 0.); break;
    case RUPTURE_SIGMA_PRINC:
    case RUPTURE_EPS_PRINC: loi_3D_rupture = lois_internes.empty() ? nullptr : lois_internes.front(); break;
    default: break;
  }
  if (controle != 0)
  {
    // The record says that a wrapper existed, but the internal law read did not allow one to be
    // rebuilt. Its parameters would have no owner and could not be passed over, so the reading
    // stops.
    if (loi_1D_CP2 == nullptr)
    {
      std::cout << "\n  *** erreur en lecture: parametres de contraintes planes doubles sans loi de contraintes planes"
                << "\n LoiCritere::Lecture_base_info_loi(...";
      Sortie(1);
    }
    loi_1D_CP2->Lecture_base_info_loi(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
    // Applied after the wrapper has read its record, so that the method held by this law has the
    // last word.
    loi_1D_CP2->Change_calcul_en_3D_via_direction_quelconque(choix_methode_cal_plis_memb_ == 2);
  }
}
