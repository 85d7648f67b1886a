/*
 * Copies x first, because v takes its size and address from mv.
 */
#include "Resolin/MV_Vecteur.h"

MV_Vecteur::MV_Vecteur(const MV_Vector<double>& x) : mv(x), v(mv.size(), mv.Pointeur_vect(), true) {}

MV_Vecteur::~MV_Vecteur() = default;
