// Data of the anisotropic projection law: construction, reading of its block, printing,
// template, checks, restart record, and what it relays to its internal law.

#include "laws/orthotropic/Projection_anisotrope_3D.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <type_traits>

#include "enums/Ddl_enum_etendu.h"
#include "frame/ConstMath.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/framework/VerifCoefLoi.h"
#include "laws/orthotropic/LectureParametresOrtho.h"
#include "quantities/Tab_Grandeur_BaseH.h"
#include "quantities/Tab_Grandeur_proprietaire.h"

namespace {

// The position in this table is the index used for coef and fct_para, in printing, input reading
// and the restart record alike. Reordering the names would attach values to the wrong coefficient.
const char* const noms_coef_proj[] = {"A1", "A2", "A3", "B12", "B13", "B23"};
// Indexed by action_loi_interne, from 0 to 2. The word is written in the restart record and
// searched here again on reading, so a changed spelling makes existing records unreadable.
const char* const noms_action_proj[] = {"CONTRAINTE_ET_TANGENT", "CONTRAINTE_UNIQUEMENT", "TANGENT_UNIQUEMENT"};

// The words of the block a record may still hold when the reader leaves it.
bool Mot_de_la_loi_proj(const std::string& mot)
{
  // The comparison is on the whole word, so a keyword stuck to its value, such as sortie_post_1,
  // does not match and is handled as a foreign word by the caller.
  static const char* const mots[] = {"type_transport_",   "permet_affichage_",
                                     "ratio_inf_module_compressibilite_", "seule_deviatorique",
                                     "seule_spherique",   "sortie_post_",
                                     "nom_repere_associe_", "avec_parametres_de_reglage_",
                                     "fin_parametres_reglage_", "fin_loi_interne",
                                     "fin_loi_projection_anisotrope", "TYPE_PROJ_ANISO_"};
  for (const char* m : mots)
    if (mot == m)
      return true;
  // Coefficients are recognised with their equals sign: "B12=" is a word of the law, a bare "B12"
  // is not.
  for (const char* n : noms_coef_proj)
    if (mot == std::string(n) + "=")
      return true;
  return false;
}

// Leaving the current record, whose data end after apres: a word still unread on it is a
// reading error (a keyword of the law out of its place, or a word the law does not read).
void Verifie_reste_proj(UtilLecture* entreePrinc, const std::string& apres)
{
  std::string mot;
  // The loop runs until extraction fails, which is the normal way out at the end of the record. A
  // record holding nothing more goes straight to the clear() below.
  while (*entreePrinc->flot_donnee >> mot)
  {
    // The two kinds of leftover get different messages. A word the law knows is misplaced: for
    // instance "A2=" left on the record after A1 was given by a function. Other words go to
    // Mot_de_trop, with apres telling the user what the data should have ended with.
    if (Mot_de_la_loi_proj(mot))
    {
      std::cout << "\n erreur en lecture: le mot cle " << mot
                << " reste non lu sur la ligne, il n'est pas a sa place "
                << "\n Projection_anisotrope_3D::LectureDonneesParticulieres(UtilLecture * entreePrinc) ";
      entreePrinc->MessageBuffer("**erreur en lecture**  " + mot);
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    VerifCoefLoi::Mot_de_trop(*entreePrinc, PROJECTION_ANISOTROPE_3D, mot, apres);
  }
  // The last failed extraction has set the fail and eof bits. Without this reset, later reads on
  // the same stream would fail at once.
  entreePrinc->flot_donnee->clear();
}

}  // namespace

// No range check is made: c must lie between 0 and nb_coef - 1.
const char* Projection_anisotrope_3D::Nom_coef(int c) { return noms_coef_proj[c]; }

// ------------------------------------------------------------------ construction

Projection_anisotrope_3D::Projection_anisotrope_3D()
    : Loi_comp_abstraite(PROJECTION_ANISOTROPE_3D, CAT_MECANIQUE, 3), source_ponderation(1, nullptr)
{
  // ConstMath::tresgrand marks a coefficient that has not been given; TestComplet looks for this
  // exact value together with a null function. The pointers must be null from the start because
  // the destructor hands the table to Libere.
  for (int c = 0; c < nb_coef; ++c)
  {
    coef[c] = ConstMath::tresgrand;
    fct_para[c] = nullptr;
  }
}

// The coefficients and their functions go through LectureParametresOrtho::Copie, because a plain
// copy of the pointers would leave two laws releasing the same function. source_ponderation is not
// taken from a: it only holds the container of the point being computed, so the copy starts with
// its own single null entry.
Projection_anisotrope_3D::Projection_anisotrope_3D(const Projection_anisotrope_3D& a)
    : Loi_comp_abstraite(a),
      type_projection(a.type_projection),
      parametres_constants(a.parametres_constants),
      nom_repere_associe(a.nom_repere_associe),
      cas_calcul(a.cas_calcul),
      ratio_inf_module_compressibilite(a.ratio_inf_module_compressibilite),
      type_transport(a.type_transport),
      sortie_post(a.sortie_post),
      loi_interne(a.loi_interne),
      action_loi_interne(a.action_loi_interne),
      ponderation(a.ponderation),
      source_ponderation(1, nullptr)
{
  LectureParametresOrtho::Copie(a.coef, a.fct_para, coef, fct_para, nb_coef);
}

Projection_anisotrope_3D::~Projection_anisotrope_3D() { LectureParametresOrtho::Libere(fct_para, nb_coef); }

// The thickness ratio is not computed by this law; the very large constant is returned whatever
// the container.
double Projection_anisotrope_3D::HsurH0(SaveResul*) const { return ConstMath::tresgrand; }

// The projection does not change the kind of behaviour, so the answer is that of the internal law,
// or RIEN_COMP_3D_CP_DP_1D as long as none has been read.
Enum_comp_3D_CP_DP_1D Projection_anisotrope_3D::Comportement_3D_CP_DP_1D()
{
  return loi_interne ? loi_interne->Comportement_3D_CP_DP_1D() : RIEN_COMP_3D_CP_DP_1D;
}

// No estimate exists for this law: the call ends in KV_ARRET and gives no value back.
double Projection_anisotrope_3D::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  KV_ARRET("\n *** methode non encore implante "
           << " Projection_anisotrope_3D::Module_young_equivalent(Enum_dure temps,const Deformation & def,SaveResul * ) ");
}

// The modulus of the internal law is multiplied by the mean of A1, A2 and A3; the B coefficients
// play no part. With A1=1, A2=2, A3=3 the factor is 2, so an internal modulus of 1000 gives 2000.
double Projection_anisotrope_3D::Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def,
                                                                   SaveResul* saveResul)
{
  // A coefficient given by a function has no value in coef, which may still hold
  // ConstMath::tresgrand, so the mean below would be meaningless.
  if (!parametres_constants)
    KV_ARRET("\n **** petit probleme: dans le cas de fonction nd decrivant les parametres de projection "
             << " pour l'instant le calcul du module de compressibilite equivalent n'est pas possible "
             << "\n Projection_anisotrope_3D::Module_compressibilite_equivalent(... ");
  KV_VERIF(loi_interne, "\n *** erreur la loi interne n'est pas definie "
                            << "\n Projection_anisotrope_3D::Module_compressibilite_equivalent(... ");
  auto* s = dynamic_cast<SaveResulProjection_anisotrope_3D*>(saveResul);
  // The internal law must receive its own container, not the one of the projection. A null or
  // foreign saveResul makes the cast give null, and null is then passed on.
  return (coef[iA1] + coef[iA2] + coef[iA3]) / 3. *
         loi_interne->Module_compressibilite_equivalent(temps, def, s != nullptr ? s->Interne() : nullptr);
}

// The container of the point wraps the one of the internal law, which therefore has to be known
// first.
Loi_comp_abstraite::SaveResul* Projection_anisotrope_3D::New_et_Initialise()
{
  KV_VERIF(loi_interne, "\n *** erreur la loi interne n'est pas definie, on ne peut pas "
                            << " creer le conteneur au pti associe !");
  // This temporary container is destroyed on return, after the constructor below has used it. That
  // constructor must therefore not keep the raw pointer it receives.
  std::unique_ptr<SaveResul> s(loi_interne->New_et_Initialise());
  return new SaveResulProjection_anisotrope_3D(s.get());
}

// ------------------------------------------------------------------ relaying to the internal law

void Projection_anisotrope_3D::Activation_donnees(Tableau<Noeud*>& tabnoeud, bool dilat,
                                                  LesPtIntegMecaInterne& lesPtMeca)
{
  // The internal law is served first, with the same nodes and integration points, then the common
  // part of this law. Before an internal law has been read, only the common part is activated.
  if (loi_interne)
    loi_interne->Activation_donnees(tabnoeud, dilat, lesPtMeca);
  Activ_donnees(tabnoeud, dilat, lesPtMeca);
}

// The internal law works with the temperatures of this law, so they are handed over before it
// reacts to the change. With no internal law there is nothing to relay.
void Projection_anisotrope_3D::RepercuteChangeTemperature(Enum_dure temps)
{
  if (!loi_interne)
    return;
  if (!Transmet_temperatures(*loi_interne, temps))
    KV_ARRET("\n erreur, cas de temps non prevu !! "
             << "\n Projection_anisotrope_3D::RepercuteChangeTemperature(...");
  loi_interne->RepercuteChangeTemperature(temps);
  // The temperatures are handed over again once the internal law has made its own change. The
  // result is not tested this time, since the same temps was accepted a few lines above.
  Transmet_temperatures(*loi_interne, temps);
  if (Permet_affichage() > 7)
    std::cout << "\n init temperatures:\n "
              << " loi_ili->temperature_0= " << temperature_0 << " loi_ili->temperature_t= " << temperature_t
              << " loi_ili->temperature_tdt= " << temperature_tdt
              << " loi_ili->temperature= " << (temperature != nullptr ? *temperature : 0.)
              << " \n Projection_anisotrope_3D::RepercuteChangeTemperature(.." << std::endl;
}

// The weighting of the point is evaluated first and kept in its container, then the internal law
// is given its context and prepares its own working quantities. Nothing happens if the current
// container is not of this law's type or if no internal law exists.
void Projection_anisotrope_3D::CalculGrandeurTravail(const PtIntegMecaInterne& ptintmeca, const Deformation& def,
                                                     Enum_dure temps, const ThermoDonnee& dTP,
                                                     const Met_abstraite::Impli* ex_impli,
                                                     const Met_abstraite::Expli_t_tdt* ex_expli_tdt,
                                                     const Met_abstraite::Umat_cont* ex_umat,
                                                     const List_io<Ddl_etendu>* exclure_dd_etend,
                                                     const List_io<const TypeQuelconque*>* exclure_Q)
{
  auto* save = dynamic_cast<SaveResulProjection_anisotrope_3D*>(saveResul_en_cours);
  if (save == nullptr || !loi_interne)
    return;
  if (ponderation && ponderation->C_proport() != nullptr)
  {
    // The weighting function may depend on quantities stored by the internal law, so that law's
    // container is offered as an extra source. The one-element list is a member whose entry is
    // overwritten at each call, which avoids building a list at each integration point. If the
    // point has no internal container, a null list is passed.
    std::list<SaveResul*>* sources = nullptr;
    if (save->Interne() != nullptr)
    {
      source_ponderation.front() = save->Interne();
      sources = &source_ponderation;
    }
    const Tableau<double>& v = *Loi_comp_Valeur_FnD_Evoluee(ponderation->C_proport(), 1, ex_impli, ex_expli_tdt,
                                                            ex_umat, exclure_dd_etend, exclure_Q, sources);
    // The function is asked for one value, hence index 1. Without a weighting function, f_ponder
    // keeps the value it already had in the container.
    save->f_ponder = v(1);
  }
  Contexte_interne(*save);
  loi_interne->CalculGrandeurTravail(ptintmeca, def, temps, dTP, ex_impli, ex_expli_tdt, ex_umat, exclure_dd_etend,
                                     exclure_Q);
}

// Points the internal law at the current point: its own part of the container, and the integration
// point and deformation of this law. It must be called before any computation delegated for that
// point, otherwise the internal law would work on those of an earlier one. loi_interne is
// dereferenced without a test, so the caller checks it.
void Projection_anisotrope_3D::Contexte_interne(SaveResulProjection_anisotrope_3D& save)
{
  loi_interne->IndiqueSaveResult(save.Interne());
  loi_interne->IndiquePtIntegMecaInterne(ptintmeca_en_cours);
  loi_interne->IndiqueDef_en_cours(def_en_cours);
}

// ------------------------------------------------------------------ output quantities

void Projection_anisotrope_3D::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>& liTQ) const
{
  // Adds one slot for a quantity. If the list already holds it, its table grows by one; otherwise
  // the model, a table of size 1, is appended. Two calls on the same list thus give one
  // REPERE_D_ANISOTROPIE entry with 2 slots, not two entries. The last argument is a null pointer
  // used only for its type, which tells the cast which table to expect.
  auto ajoute = [&liTQ](EnumTypeQuelconque e, Enum_ddl ddl, const TypeQuelconque::Grandeur& modele, auto* tab) {
    using Tab = std::remove_pointer_t<decltype(tab)>;
    bool trouve = false;
    for (TypeQuelconque& q : liTQ)
      if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(e))
      {
        // The cast is on a reference: an entry with the same identifier but another table type
        // raises std::bad_cast instead of being resized wrongly.
        auto& t = dynamic_cast<Tab&>(*q.Grandeur_pointee());
        t.Change_taille(t.Taille() + 1);
        trouve = true;
      }
    if (!trouve)
      liTQ.push_back(TypeQuelconque(e, ddl, modele));
  };
  ajoute(REPERE_D_ANISOTROPIE, EPS11, Tab_Grandeur_BaseH(Grandeur_BaseH(3, 3), 1),
         static_cast<Tab_Grandeur_BaseH*>(nullptr));
  // These three quantities are offered only when sortie_post is set; the anisotropy frame above is
  // listed in both cases.
  if (sortie_post)
  {
    const Tenseur3HH zero;
    ajoute(EPS_TRANSPORTEE_ANISO, EPS11, Tab_Grandeur_TenseurHH(zero, 1), static_cast<Tab_Grandeur_TenseurHH*>(nullptr));
    ajoute(SIGMA_DANS_ANISO, SIG11, Tab_Grandeur_TenseurHH(zero, 1), static_cast<Tab_Grandeur_TenseurHH*>(nullptr));
    ajoute(PARA_ORTHO, EPS11, Tab_Grandeur_Vecteur(Vecteur(nb_coef), 1), static_cast<Tab_Grandeur_Vecteur*>(nullptr));
  }
}

// Fills the slots created by ListeGrandeurs_particulieres. decompte runs parallel to liTQ, and
// each of its entries counts the slots already filled in the matching quantity. An incoming 0
// means slot 1 is written and the count becomes 1, so the next contributor to the same quantity
// writes slot 2.
void Projection_anisotrope_3D::Grandeur_particuliere(bool, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                                                     std::list<int>& decompte) const
{
  auto* s = dynamic_cast<SaveResulProjection_anisotrope_3D*>(saveResul);
  if (s == nullptr)
    return;
  auto id = decompte.begin();
  for (auto it = liTQ.begin(); it != liTQ.end() && id != decompte.end(); ++it, ++id)
  {
    const TypeQuelconque_enum_etendu& enu = it->EnuTypeQuelconque();
    // Only quantities identified by the enumeration alone are handled; one carrying its own name
    // is passed over with its counter unchanged.
    if (!enu.Nom_vide())
      continue;
    const int n = *id + 1;
    switch (enu.EnumTQ())
    {
      case REPERE_D_ANISOTROPIE:
        dynamic_cast<Tab_Grandeur_BaseH&>(*it->Grandeur_pointee())(n) = s->repere.Op_Htdt();
        break;
      case EPS_TRANSPORTEE_ANISO:
      case SIGMA_DANS_ANISO:
      {
        TenseurHH& t = dynamic_cast<Tab_Grandeur_TenseurHH&>(*it->Grandeur_pointee()).Element(n).RefConteneurTenseur();
        const PtrCopie<Tenseur3HH>& local = (enu.EnumTQ() == EPS_TRANSPORTEE_ANISO) ? s->eps_loc_HH : s->sig_loc_HH;
        // The local tensors may be absent from the container. The slot is then set to zero, so
        // that it does not show a value left by another point.
        if (local)
          t = *local;
        else
          t.Inita(0.);
        break;
      }
      case PARA_ORTHO:
      {
        Vecteur& v = dynamic_cast<Tab_Grandeur_Vecteur&>(*it->Grandeur_pointee()).Element(n).ConteneurVecteur();
        // The size of the output vector rules the loop. Components for which the container has no
        // coefficient, or all of them if it has no vector, are set to 0.
        for (int k = 1; k <= v.Taille(); ++k) v(k) = (s->para_loi && k <= s->para_loi->Taille()) ? (*s->para_loi)(k) : 0.;
        break;
      }
      // Inside a switch, continue applies to the enclosing loop: both iterators still advance, but
      // the counter below is not incremented, since no slot was written.
      default: continue;
    }
    ++(*id);
  }
}

// ------------------------------------------------------------------ reading

void Projection_anisotrope_3D::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                           LesFonctions_nD& lesFonctionsnD)
{
  const std::string appelant = "Projection_anisotrope_3D::LectureDonneesParticulieres";
  std::string nom_type;
  entreePrinc->Lecture_mot_cle_et_string(appelant, "TYPE_PROJ_ANISO_", nom_type);
  if (!Type_Enum_proj_aniso_existe(nom_type))
  {
    entreePrinc->MessageBuffer("**erreur en lecture** Projection_anisotrope_3D: type de projection inexistant: " +
                               nom_type);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  type_projection = Id_Nom_proj_aniso(nom_type);
  // A name can exist in the enumeration and still be refused: only PROJ_ORTHO goes further. The
  // two cases have separate messages, so the user can tell a typing error from a type that is not
  // available.
  if (type_projection != PROJ_ORTHO)
  {
    std::cout << "\n *** le type de projection: " << nom_type << " n'est pas encore implemente, se plaindre !! ";
    entreePrinc->MessageBuffer("**erreur en lecture** Projection_anisotrope_3D ");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  Verifie_reste_proj(entreePrinc, "TYPE_PROJ_ANISO_ " + nom_type);
  entreePrinc->NouvelleDonnee();

  // Both the flag and the functions are reset before the loop, so that a second reading on the
  // same object does not keep functions of the first one.
  parametres_constants = true;
  LectureParametresOrtho::Libere(fct_para, nb_coef);
  // Constants can share a record, but a function ends its own. For example "A1= 1. A2= 2." may be
  // followed on that line by "A3= A3_fonction_nD: f1", and B12 must then begin the next record.
  for (int c = 0; c < nb_coef; ++c)
  {
    const std::string nom = noms_coef_proj[c];
    const std::string cle = nom + "=", cle_fct = nom + "_fonction_nD:";
    if (entreePrinc->ligne_filtree.find(cle_fct) != std::string::npos)
    {
      parametres_constants = false;
      bool interne = false;
      fct_para[c] = LectureParametresOrtho::Lecture_fonction(entreePrinc, lesFonctionsnD, appelant, cle, cle_fct,
                                                             interne);
      // B23 is the last coefficient, and the record change after the loop serves it whether it is
      // a constant or a function. Moving on here as well would skip the frame name.
      if (c != iB23)
      {
        // The leftover check is made only for a function referred to by name; for one defined in
        // place, Lecture_fonction has already gone through the definition.
        if (!interne)
          Verifie_reste_proj(entreePrinc, "le coefficient " + nom);
        entreePrinc->NouvelleDonnee();
      }
    }
    else
    {
      if (entreePrinc->ligne_filtree.find(cle) == std::string::npos)
      {
        coef[c] = 0.;
        entreePrinc->MessageBuffer("**erreur en lecture** Projection_anisotrope_3D: mot cle : " + cle);
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      entreePrinc->Lecture_et_verif_mot_cle(appelant, cle);
      coef[c] = VerifCoefLoi::Lit(*entreePrinc, Id_comport(), cle, VerifCoefLoi::FINI);
    }
  }
  Verifie_reste_proj(entreePrinc, "les coefficients");
  entreePrinc->NouvelleDonnee();
  entreePrinc->Lecture_mot_cle_et_string(appelant, "nom_repere_associe_", nom_repere_associe);
  Verifie_reste_proj(entreePrinc, "nom_repere_associe_ " + nom_repere_associe);
  entreePrinc->NouvelleDonnee();

  // the internal law: its keyword alone on its record, then its own block
  std::string nom_loi;
  *entreePrinc->flot_donnee >> nom_loi;
  // Def_loi may return a law of another kind. The cast then gives null, and the check just below
  // stops the reading before the pointer is used.
  loi_interne.Reset(dynamic_cast<Loi_comp_abstraite*>(LesLoisDeComp::Def_loi(nom_loi)));
  KV_VERIF(loi_interne, "\n erreur, la loi interne " << nom_loi << " n'est pas une loi mecanique "
                                                     << "\n " << appelant);
  Verifie_reste_proj(entreePrinc, "la loi interne " + nom_loi);
  entreePrinc->NouvelleDonnee();
  // The internal law reads its block itself and must leave the reader on the record that begins
  // with fin_loi_interne, which is read next.
  loi_interne->LectureDonneesParticulieres(entreePrinc, lesCourbes1D, lesFonctionsnD);
  // One thermo-dependent component is enough to make the whole law thermo-dependent; the flag is
  // raised here but not lowered.
  if (loi_interne->ThermoDependante())
    thermo_dependant = true;
  entreePrinc->Lecture_et_verif_mot_cle(appelant, "fin_loi_interne");
  Verifie_reste_proj(entreePrinc, "fin_loi_interne");
  entreePrinc->NouvelleDonnee();

  // Only cas_calcul returns to its default, 0 for the total calculation. The other settings keep
  // their present value when their word is absent from the block.
  cas_calcul = 0;
  bool reglages = false, affichage_lu = false;
  if (entreePrinc->ligne_filtree.find("avec_parametres_de_reglage_") != std::string::npos)
  {
    entreePrinc->Lecture_et_verif_mot_cle(appelant, "avec_parametres_de_reglage_");
    Verifie_reste_proj(entreePrinc, "avec_parametres_de_reglage_");
    affichage_lu = Lecture_reglages(entreePrinc, lesFonctionsnD);
    Verifie_reste_proj(entreePrinc, "les parametres de reglage");
    reglages = true;
  }
  // The two flags tell the common reading whether a settings block was present and whether the
  // display level was already given in it.
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, reglages, affichage_lu);
  entreePrinc->Lecture_et_verif_mot_cle(appelant, "fin_loi_projection_anisotrope");
  Verifie_reste_proj(entreePrinc, "fin_loi_projection_anisotrope");
  entreePrinc->NouvelleDonnee();
}

// Reads the settings word by word, over as many records as needed and in any order, up to
// fin_parametres_reglage_. The result tells whether permet_affichage_ was among them. The record
// of the closing word stays current, and the caller checks what follows on it.
bool Projection_anisotrope_3D::Lecture_reglages(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD)
{
  MotCle motCle(Tableau<std::string>{});
  std::vector<std::string> lus;  // each setting is given once
  entreePrinc->NouvelleDonnee();
  for (;;)
  {
    // A global keyword on the record means that the closing word was forgotten. Stopping here
    // keeps the loop from consuming the data that follow the law.
    if (motCle.SimotCle(entreePrinc->ligne_filtree))
    {
      std::cout << "\n erreur de lecture des parametre de reglage : on n'a pas trouve le mot cle "
                << " fin_parametres_reglage_ et par contre la ligne courante contient un mot cle global  ";
      entreePrinc->MessageBuffer("**erreur en lecture** Projection_anisotrope_3D:");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    std::string mot;
    *entreePrinc->flot_donnee >> mot;
    if (entreePrinc->flot_donnee->fail())
    {
      // Failure at the end of the record only means that it holds no more words, so reading goes
      // on with the next one. Failure without end of record is a real stream error.
      if (entreePrinc->flot_donnee->eof())
      {
        entreePrinc->NouvelleDonnee();
        continue;
      }
      std::cout << "\n erreur de lecture inconnue  ";
      entreePrinc->MessageBuffer(
          "** erreur4 des parametres de reglage de la loi de comportement de Projection_anisotrope_3D **");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    // Shared by the numeric settings, whatever their type. mot is captured by reference, so the
    // message names the setting whose value could not be read.
    auto lit = [&](auto& v) {
      *entreePrinc->flot_donnee >> v;
      if (entreePrinc->flot_donnee->fail())
      {
        entreePrinc->MessageBuffer("**erreur en lecture** Projection_anisotrope_3D: " + mot);
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
    };
    // The end is tested before the uniqueness check, so the closing word is not treated as a
    // setting. lus then holds the settings met, which is enough to answer whether the display
    // level was read.
    if (mot == "fin_parametres_reglage_")
      return std::find(lus.begin(), lus.end(), "permet_affichage_") != lus.end();
    VerifCoefLoi::Une_seule_fois(*entreePrinc, Id_comport(), mot, lus);
    if (mot == "type_transport_")
    {
      lit(type_transport);
      // An unknown transport type does not stop the reading: a value of 3, for instance, is
      // reported and replaced by 0.
      if (type_transport != 0 && type_transport != 1)
      {
        std::cout << "\n le type de transport lue pour la loi de Projection_anisotrope_3D:  " << type_transport
                  << " n'est pas acceptable (uniquement 0 ou 1), on utilise le type par defaut (0)"
                  << " qui correspond a un transport de type  contravariant ";
        type_transport = 0;
      }
    }
    else if (mot == "permet_affichage_")
    {
      Lecture_permet_affichage(entreePrinc, lesFonctionsnD);
    }
    else if (mot == "ratio_inf_module_compressibilite_")
    {
      lit(ratio_inf_module_compressibilite);
    }
    else if (mot == "seule_deviatorique")
    {
      // The two restrictions cancel each other: seule_deviatorique alone gives 1, and
      // seule_spherique after it finds 1 and returns to 0, the total calculation. The reverse
      // order also ends at 0.
      cas_calcul = (cas_calcul == 2) ? 0 : 1;
    }
    else if (mot == "seule_spherique")
    {
      cas_calcul = (cas_calcul == 1) ? 0 : 2;
    }
    else if (mot == "sortie_post_")
    {
      lit(sortie_post);
    }
    else
    {
      std::cout << "\n erreur en lecture d'un parametre, le mot cle est inconnu "
                << " on a lu : " << mot << "\n";
      if (ParaGlob::NiveauImpression() > 3)
        std::cout << "\n Projection_anisotrope_3D::LectureDonneesParticulieres(UtilLecture * entreePrinc) ";
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  }
}

// Each defect is printed and sets ret to 0 without leaving, so one run shows the user everything
// that is missing, followed by the state of the law.
int Projection_anisotrope_3D::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  // A coefficient is defined by a value or by a function. The exact comparison of reals is valid
  // because the constructor stored this same constant.
  for (int c = 0; c < nb_coef; ++c)
    if (coef[c] == ConstMath::tresgrand && fct_para[c] == nullptr)
    {
      std::cout << noms_coef_proj[c] << "= "
                << " n'est pas defini \n ";
      ret = 0;
    }
  if (cas_calcul < 0 || cas_calcul > 2)
  {
    std::cout << "\n l'indicateur de calcul cas_calcul= " << cas_calcul << " n'est pas correcte "
              << "\n ceci pour la Projection_anisotrope_3D";
    ret = 0;
  }
  if (nom_repere_associe.empty())
  {
    std::cout << "\n le nom du repere assoce  n'est pas defini "
              << "\n ceci pour la Projection_anisotrope_3D";
    ret = 0;
  }
  if (ret == 0)
  {
    std::cout << "\n loi Projection_anisotrope_3D incomplete : ";
    Affiche();
  }
  return ret;
}

// Makes sure that the quantities needed by the functions will be stored by this law or by its
// internal law. It relies on loi_interne being read already, since both are asked what they can
// store.
void Projection_anisotrope_3D::Verif_et_preparation_acces_grandeurs_locale()
{
  std::list<EnumTypeQuelconque> liste;
  if (ponderation && ponderation->C_proport() != nullptr)
  {
    const Tableau<EnumTypeQuelconque>& t = ponderation->C_proport()->Tab_enu_quelconque();
    for (int i = 1; i <= t.Taille(); ++i) liste.push_back(t(i));
  }
  for (Fonction_nD* f : fct_para)
  {
    if (f == nullptr)
      continue;
    const Tableau<EnumTypeQuelconque>& t = f->Tab_enu_quelconque();
    for (int i = 1; i <= t.Taille(); ++i) liste.push_back(t(i));
    // a scalar argument (temperature, nodal values...) is interpolated at the point by the
    // evaluation itself; only one that stands for a typed quantity needs that quantity
    const Tableau<Ddl_enum_etendu>& d = f->Tab_enu_etendu();
    for (int i = 1; i <= d.Taille(); ++i)
    {
      // A scalar argument is retained only if one of the two laws can store its typed equivalent.
      // It therefore cannot cause the stop below, which concerns typed quantities requested
      // explicitly.
      const EnumTypeQuelconque e = Ddl_enum_etendu::Equivalent_en_grandeur_quelconque(d(i));
      if (e != RIEN_TYPEQUELCONQUE && (Existe_stockage_grandeurs_quelconques(e) ||
                                       (loi_interne && loi_interne->Existe_stockage_grandeurs_quelconques(e))))
        liste.push_back(e);
    }
  }
  // unique() removes only neighbouring duplicates, hence the sort first: a quantity used by both
  // A1 and B12 is then treated once.
  liste.sort();
  liste.unique();
  for (EnumTypeQuelconque e : liste)
  {
    // Both laws may be able to store the same quantity, in which case both are activated. The stop
    // is reached only if neither can. Activation receives the complete list, not just e.
    const bool interne = loi_interne && loi_interne->Existe_stockage_grandeurs_quelconques(e);
    const bool propre = Existe_stockage_grandeurs_quelconques(e);
    if (interne)
      loi_interne->Activation_stockage_grandeurs_quelconques(liste);
    if (propre)
      Activation_stockage_grandeurs_quelconques(liste);
    if (!interne && !propre)
      KV_ARRET("\n *** erreur d'utilisation de grandeur locale "
               << " la grandeur " << NomTypeQuelconque(e) << " n'est pas disponible au niveau de  la loi interne "
               << " et au niveau de la loi de projection elle-meme "
               << " on ne peut pas continuer !"
               << "\n Projection_anisotrope_3D::Verif_et_preparation_acces_grandeurs_locale(... \n");
  }
}

// ------------------------------------------------------------------ printing

void Projection_anisotrope_3D::Affiche() const
{
  std::cout << "\n .......  loi de comportement Projection anisotrope 3D ........";
  for (int c = 0; c < nb_coef; ++c)
  {
    std::cout << noms_coef_proj[c] << "= ";
    if (fct_para[c] != nullptr)
    {
      std::cout << noms_coef_proj[c] << "_fonction_nD:"
                << " ";
      // A function defined in place has no definition elsewhere to refer to, so its content is
      // printed; for the others the name is enough.
      if (LectureParametresOrtho::Interne(fct_para[c]))
        fct_para[c]->Affiche(0);
      else
        std::cout << fct_para[c]->NomFonction();
      std::cout << "\n";
    }
    else
    {
      std::cout << coef[c] << " ";
    }
  }
  std::cout << "\n nom_repere_associe " << nom_repere_associe;
  std::cout << "\n ratio_inf_module_compressibilite_ " << ratio_inf_module_compressibilite << " ";
  if (cas_calcul == 1)
    std::cout << "\n calcul uniquement deviatorique ";
  else if (cas_calcul == 2)
    std::cout << " calcul uniquement spherique ";
  std::cout << " type_transport: " << type_transport;
  Affiche_niveau_affichage();
  std::cout << " sortie_post: " << sortie_post << "\n";
  Affiche_don_classe_abstraite();
}

// Writes a template into the command file, as comment lines the user can adapt. The answer "o",
// "O" or "0" gives the short form; any other answer adds the optional settings. The common part at
// the end is called even when no command file is open.
void Projection_anisotrope_3D::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  std::ofstream* sortie = entreePrinc.Commande_pointInfo();
  if (sortie != nullptr)
  {
    std::ostream& sort = *sortie;
    sort << "\n# .......  loi de comportement Projection anisotrope 3D ........"
         << "\n#  on commence par indiquer le type de projection, par exemple: "
         << "\n#    TYPE_PROJ_ANISO_  PROJ_ORTHO  "
         << "\n#  On definit ensuite les informations necessaires pour calculer"
         << "\n#  la projection. Par exemple pour PROJ_ORTHO "
         << "\n#  on definit les 6 coefficients diagonaux du tenseur H exprimee "
         << "\n#  dans le repere d'anisotropie "
         << "\n#  A1= 1. A2= 2. A3= 3. B12= 1. B13= 1. B23= 1. "
         << "\n#  ensuite on definit le repere d'anisotropie ex: "
         << "\n#    nom_repere_associe_ repere1 "
         << "\n#  puis le nom de la loi 3D interne associee"
         << "\n#    ISOELAS   "
         << "\n#       200000  0.3   "
         << "\n#    fin_loi_interne # --- fin def loi interne"
         << "\n#  fin_loi_projection_anisotrope # mot cle de fin de declaration "
         << "\n#  ";
    if (rep != "o" && rep != "O" && rep != "0")
    {
      sort << "\n# .... infos complementaires ...."
           << "\n# 1) Pour chaque parametre materiau, individuellement, il est possible "
           << "\n#    d'utiliser une fonction nD a la place d'une valeur fixe, par exemple "
           << "\n#        A3= A3_fonction_nD: f1_temperature  "
           << "\n#    ou une fonction definie sur place, suivie de sa definition "
           << "\n#        A3= A3_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD  "
           << "\n#               deb_list_var_ TEMP  fin_list_var_  "
           << "\n#               fct= (100726-101325)/50*TEMP + 101325  "
           << "\n#               fin_parametres_fonction_expression_litterale_  "
           << "\n#    une fonction termine sa ligne: le parametre suivant est sur la ligne suivante "
           << "\n# ====================================================================="
           << "\n#  apres fin_loi_interne, le mot cle avec_parametres_de_reglage_ seul sur sa ligne ouvre"
           << "\n#  un bloc de reglages termine par fin_parametres_reglage_ "
           << "\n# 2)-------------- type de transport de la base d'orthotropie initiale ---------- "
           << "\n#    type_transport_ 0 (contravariant, par defaut) ou 1 (covariant) "
           << "\n# 3)"
           << "\n# -------------- affichage des erreurs et des warning ---------- "
           << "\n#    permet_affichage_ 5 (possible aussi dans la loi interne, juste avant fin_loi_interne) "
           << "\n# 4) --------------- calcul spherique, deviatorique ou total  -------"
           << "\n#    seule_deviatorique  ou  seule_spherique "
           << "\n# 5) --------------- calcul compressibilite  -------"
           << "\n#    le module de compressibilite estime est borne par ratio * celui de depart, ratio = 1/100 "
           << "\n#    par defaut: ratio_inf_module_compressibilite_ 0.01 "
           << "\n# 6) --------------- acces en sortie a des grandeurs intermediaires de calcul  -------"
           << "\n#    sortie_post_ 1 (0 par defaut): contrainte et deformation dans le repere d'anisotropie et "
           << "\n#    les 6 coefficients dans l'ordre A1 A2 A3 B12 B13 B23 (valeurs courantes uniquement) "
           << "\n#    exemple: "
           << "\n#    avec_parametres_de_reglage_ "
           << "\n#      type_transport_ 0  sortie_post_ 1 "
           << "\n#    fin_parametres_reglage_ " << std::endl;
    }
  }
  Info_commande_don_LoisDeComp(entreePrinc);
}

// ------------------------------------------------------------------ restart

void Projection_anisotrope_3D::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    // The precision is raised so that the reals survive the restart, and the caller's setting is
    // put back once the data of this law are written.
    const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
    sort << " PROJECTION_ANISOTROPE_3D "
         << "\n TYPE_PROJ_ANISO_ " << Nom_proj_aniso(type_projection) << "\n";
    for (int c = 0; c < nb_coef; ++c)
    {
      // The word after "A1= " decides the form on reading: "A1= 1.5" is a constant, while "A1=
      // A1_fonction_nD:" announces a function written in full just behind it.
      sort << noms_coef_proj[c] << "= ";
      if (fct_para[c] == nullptr)
      {
        sort << coef[c] << " ";
      }
      else
      {
        sort << noms_coef_proj[c] << "_fonction_nD:"
             << " ";
        LesFonctions_nD::Ecriture_pour_base_info(sort, cas, fct_para[c]);
      }
    }
    // The name is read back with the stream operator, so it has to be a single word without
    // blanks.
    sort << "\n nom_repere_associe_ " << nom_repere_associe;
    // These words are spelled seul_ here, whereas the data block uses seule_. The restart reader
    // expects the spelling of this record. In the total case nothing is written, and the next word
    // is directly the one of the ratio.
    if (cas_calcul == 1)
      sort << "\n seul_deviatorique ";
    else if (cas_calcul == 2)
      sort << " seul_spherique ";
    sort << "\n ratio_inf_module_compressibilite_ " << ratio_inf_module_compressibilite;
    sort << " type_transport: " << type_transport;
    Affiche_niveau_affichage(sort, cas);
    sort << " sortie_post: " << sortie_post;
    // The 0 or 1 tells the reader whether a weighting description follows, since nothing else in
    // the record would separate the two cases.
    if (ponderation)
    {
      sort << " ponderation: fct_nD  1 ";
      ponderation->Ecriture_base_info(sort, cas, false);
    }
    else
    {
      sort << " ponderation: fct_nD  0 ";
    }
    sort << "\n loi_interne: " << (loi_interne ? loi_interne->Nom_comport() : std::string("rien")) << "  ";
    sort << " " << noms_action_proj[action_loi_interne] << " ";
    sort.precision(ancienne);
  }
  if (loi_interne)
    loi_interne->Ecriture_base_info_loi(sort, cas);
  if (cas == 1)
    sort << "\n";
  Ecriture_don_base_info(sort, cas);
}

void Projection_anisotrope_3D::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                                     LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  const char* const lecteur = "\n Projection_anisotrope_3D::Lecture_base_info_loi(.. ";
  if (cas == 1)
  {
    std::string mot;
    ent >> mot;
    KV_VERIF(mot == "PROJECTION_ANISOTROPE_3D", "\n *** erreur en lecture du type de la loi de comportement, on attendait"
                                                    << " la chaine de caracteres: PROJECTION_ANISOTROPE_3D et on a lu "
                                                    << mot << " !!! on ne peut pas continuer " << lecteur);
    // The first extraction drops the label TYPE_PROJ_ANISO_, the second keeps the name. The same
    // pattern serves for the coefficients below.
    ent >> mot >> mot;
    KV_VERIF(Type_Enum_proj_aniso_existe(mot), "\n *** erreur en lecture du type de projection: " << mot << lecteur);
    type_projection = Id_Nom_proj_aniso(mot);
    parametres_constants = true;
    bool fonction_lue = false;
    for (int c = 0; c < nb_coef; ++c)
    {
      ent >> mot >> mot;
      KV_VERIF(!ent.fail(), "\n *** erreur en lecture du parametre " << noms_coef_proj[c] << lecteur);
      if (mot == std::string(noms_coef_proj[c]) + "_fonction_nD:")
      {
        // The function already in place is given to the reader, and its slot receives the pointer
        // that comes back.
        fct_para[c] = lesFonctionsnD.Lecture_pour_base_info(ent, cas, fct_para[c]);
        parametres_constants = false;
        fonction_lue = true;
      }
      else
      {
        // The slot goes from a function to a constant. Only a function belonging to this law is
        // deleted; one referred to by name is just dropped from the slot.
        if (LectureParametresOrtho::Interne(fct_para[c]))
          delete fct_para[c];
        fct_para[c] = nullptr;
        coef[c] = ChangeReel(mot);
      }
    }
    // The last word read is either a calculation restriction or already the label of the ratio. In
    // the first case one more word is read, so that both paths arrive with the stream placed on
    // the ratio value.
    ent >> mot >> nom_repere_associe >> mot;
    cas_calcul = 0;
    if (mot == "seul_deviatorique")
    {
      cas_calcul = 1;
      ent >> mot;
    }
    else if (mot == "seul_spherique")
    {
      cas_calcul = 2;
      ent >> mot;
    }
    ent >> ratio_inf_module_compressibilite >> mot >> type_transport;
    Lecture_permet_affichage(ent, cas, lesFonctionsnD);
    int avec = 0;
    // Skips the label of sortie_post, reads its value, then skips "ponderation:" and keeps fct_nD,
    // whose check confirms that the reading is still in step with the record.
    ent >> mot >> sortie_post >> mot >> mot;
    KV_VERIF(mot == "fct_nD", "\n *** erreur en lecture du type de ponderation, on attendait"
                                  << " la chaine de caracteres: fct_nD et on a lu " << mot
                                  << " !!! on ne peut pas continuer " << lecteur);
    ent >> avec;
    KV_VERIF(!ent.fail() && (avec == 0 || avec == 1),
             "\n *** erreur en lecture de l'indicateur de ponderation " << lecteur);
    if (avec == 1)
    {
      ponderation.Cree().Lecture_base_info(ent, cas, lesFonctionsnD);
      fonction_lue = true;
    }
    else
    {
      // The record has no weighting, so one left from the previous state of the object must not
      // remain active.
      ponderation.Libere();
    }
    std::string nom_loi;
    ent >> mot >> nom_loi >> mot;
    // The start value -1 stays if the word matches none of the three names, which makes the check
    // below fail.
    int action = -1;
    for (int a = 0; a < 3; ++a)
      if (mot == noms_action_proj[a])
        action = a;
    KV_VERIF(action >= 0, "\n  *** erreur en lecture du type d'action a faire avec la loi, on a lue "
                              << mot
                              << " au lieu d'un des noms suivants CONTRAINTE_ET_TANGENT CONTRAINTE_UNIQUEMENT "
                                 "TANGENT_UNIQUEMENT "
                              << lecteur);
    action_loi_interne = action;
    loi_interne.Reset(dynamic_cast<Loi_comp_abstraite*>(LesLoisDeComp::Def_loi(nom_loi)));
    KV_VERIF(loi_interne, "\n *** erreur, la loi interne " << nom_loi << " n'est pas une loi mecanique " << lecteur);
    // The record of the internal law begins right after the action word, so the object has to be
    // created from its name before it can read its own data.
    loi_interne->Lecture_base_info_loi(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
    if (loi_interne->ThermoDependante())
      thermo_dependant = true;
    // This is done after the internal law has been restored, because it is also asked which
    // quantities it can store. Without a function read from the record there is nothing to
    // prepare.
    if (fonction_lue)
      Verif_et_preparation_acces_grandeurs_locale();
  }
  else if (loi_interne)
  {
    // For the other values of cas the internal law is not created again: it must come from an
    // earlier reading with cas equal to 1, and it only updates its state here.
    loi_interne->Lecture_base_info_loi(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}
